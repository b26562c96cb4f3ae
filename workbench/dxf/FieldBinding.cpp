#include "workbench/dxf/FieldBinding.h"

#include <numbers>

#include "workbench/db/Access.h"

namespace wb::dxf {

using wb::db::Access;

namespace {

// The text fields AcDbText, ATTDEF and ATTRIB share, up to the vertical alignment.
struct TextFields {
    AcGePoint3d position, alignment;
    double height, rotation, widthFactor, oblique;
    int generation, horz, vert;
    AcDbObjectId style;
};

TextFields fieldsOf(const AcDbText& t) {
    return {t.position(), t.alignmentPoint(), t.height(), t.rotation(), t.widthFactor(), t.oblique(),
            Access::generation(t), t.horizontalMode(), t.verticalMode(), t.textStyle()};
}

void store(AcDbText& t, const TextFields& f) {
    Access::setTextFields(t, f.position, f.alignment, f.height, f.rotation, f.widthFactor, f.oblique,
                          static_cast<AcDb::TextHorzMode>(f.horz), static_cast<AcDb::TextVertMode>(f.vert),
                          f.style);
    Access::generation(t) = f.generation;
}

// Vertical alignment: 73 in TEXT's second AcDbText subclass, 74 in ATTDEF and ATTRIB.
void bindTextCommon(FieldVisitor& v, AcDbText& t, std::string_view verticalSubclass, int verticalCode) {
    TextFields f = fieldsOf(t);
    v.subclass("AcDbText");
    v.point(10, f.position);
    v.real(40, f.height, 0.0);
    v.text(1, Access::text(t), "");
    v.angle(50, f.rotation);
    v.real(41, f.widthFactor, 1.0);
    v.angle(51, f.oblique);
    v.symbol(7, SymbolKind::TextStyle, f.style);
    v.integer(71, f.generation, 0);
    v.integer(72, f.horz, 0);
    v.point(11, f.alignment);
    v.subclass(verticalSubclass);
    v.integer(verticalCode, f.vert, 0);
    store(t, f);
}

}  // namespace

void bindEntity(FieldVisitor& v, AcDbEntity& e) {
    v.subclass("AcDbEntity");
    v.text(8, Access::layer(e), "0");
    v.text(6, Access::linetype(e), "ByLayer");
    v.integer(62, Access::color(e), 256);
    v.integer(370, Access::lineWeight(e), -1);
    v.real(48, Access::linetypeScale(e), 1.0);
}

void bindText(FieldVisitor& v, AcDbText& t) { bindTextCommon(v, t, "AcDbText", 73); }

void bindAttributeDefinition(FieldVisitor& v, AcDbAttributeDefinition& a) {
    bindTextCommon(v, a, "AcDbAttributeDefinition", 74);
    v.text(3, Access::prompt(a), "");
    v.text(2, Access::tag(a), "");
    v.integer(70, Access::flags(a), 0);
}

void bindAttribute(FieldVisitor& v, AcDbAttribute& a) {
    bindTextCommon(v, a, "AcDbAttribute", 74);
    v.text(2, Access::tag(a), "");
    v.integer(70, Access::flags(a), 0);
}

void bindMText(FieldVisitor& v, AcDbMText& m) {
    AcGePoint3d location = m.location();
    double height = m.textHeight(), width = m.width(), rotation = m.rotation();
    int attachment = Access::attachment(m);
    AcDbObjectId style = m.textStyle();
    v.subclass("AcDbMText");
    v.point(10, location);
    v.real(40, height, 0.0);
    v.real(41, width, 0.0);
    v.integer(71, attachment, 1);
    v.symbol(7, SymbolKind::TextStyle, style);
    v.angle(50, rotation);
    Access::setMTextFields(m, location, height, rotation, width, attachment, style);
}

void bindDimension(FieldVisitor& v, AcDbDimension& d) {
    auto points = Access::definitionPoints(d);
    v.subclass("AcDbDimension");
    v.symbol(2, SymbolKind::Block, Access::block(d));
    v.point(10, points[0]);
    v.point(11, Access::textPosition(d));
    v.integer(70, Access::dimType(d), 0);
    v.real(42, Access::measurement(d), 0.0);
    // The kind's own definition points: 13 14 15 16 as it uses them.
    const AcRxClass* kind = d.isA();
    if (kind == AcDbRotatedDimension::desc() || kind == AcDbAlignedDimension::desc()) {
        v.subclass("AcDbAlignedDimension");
        v.point(13, points[1]);
        v.point(14, points[2]);
        if (kind == AcDbRotatedDimension::desc()) v.angle(50, Access::dimRotation(d));
    } else if (kind == AcDb2LineAngularDimension::desc()) {
        v.subclass("AcDb2LineAngularDimension");
        for (int k = 0; k < 4; ++k) v.point(13 + k, points[1 + k]);
    } else if (kind == AcDb3PointAngularDimension::desc()) {
        v.subclass("AcDb3PointAngularDimension");
        for (int k = 0; k < 3; ++k) v.point(13 + k, points[1 + k]);
    } else if (kind == AcDbRadialDimension::desc() || kind == AcDbDiametricDimension::desc()) {
        v.subclass(kind == AcDbRadialDimension::desc() ? "AcDbRadialDimension" : "AcDbDiametricDimension");
        v.point(15, points[3]);
    } else if (kind == AcDbOrdinateDimension::desc()) {
        v.subclass("AcDbOrdinateDimension");
        v.point(13, points[1]);
        v.point(14, points[2]);
    }
}

void bindBlockReference(FieldVisitor& v, AcDbBlockReference& r) {
    v.subclass("AcDbBlockReference");
    v.symbol(2, SymbolKind::Block, Access::block(r));
    v.point(10, Access::position(r));
    double* scale = Access::scale(r);
    v.real(41, scale[0], 1.0);
    v.real(42, scale[1], 1.0);
    v.real(43, scale[2], 1.0);
    v.angle(50, Access::rotation(r));
}

void bindLine(FieldVisitor& v, AcDbLine& l) {
    auto& f = l.raw();
    v.subclass("AcDbLine");
    v.point(10, f.start);
    v.point(11, f.end);
}

void bindCircle(FieldVisitor& v, AcDbCircle& c) {
    auto& f = c.raw();
    v.subclass("AcDbCircle");
    v.point(10, f.center);
    v.real(40, f.radius, 0.0);
}

void bindArc(FieldVisitor& v, AcDbArc& a) {
    auto& f = a.raw();
    v.subclass("AcDbCircle");
    v.point(10, f.center);
    v.real(40, f.radius, 0.0);
    v.subclass("AcDbArc");
    v.angle(50, f.startAngle);
    v.angle(51, f.endAngle);
}

void bindEllipse(FieldVisitor& v, AcDbEllipse& e) {
    auto& f = e.raw();
    v.subclass("AcDbEllipse");
    v.point(10, f.center);
    v.point(11, f.majorAxis);
    v.real(40, f.radiusRatio, 1.0);
    v.real(41, f.startParam, 0.0);
    v.real(42, f.endParam, 2.0 * std::numbers::pi);
}

void bindSpline(FieldVisitor& v, AcDbSpline& s) {
    auto& f = s.raw();
    // Counts follow the lists; read back, they are the lists' own.
    int knots = static_cast<int>(f.knots.size()), controls = static_cast<int>(f.controlPoints.size());
    int fits = static_cast<int>(f.fitPoints.size());
    v.subclass("AcDbSpline");
    v.integer(70, f.flags, 0);
    v.integer(71, f.degree, 3);
    v.integer(72, knots, 0);
    v.integer(73, controls, 0);
    v.integer(74, fits, 0);
    v.point(12, f.startTangent);
    v.point(13, f.endTangent);
    v.reals(40, f.knots);
    v.reals(41, f.weights);
    v.points(10, f.controlPoints);
    v.points(11, f.fitPoints);
}

void bindPolyline(FieldVisitor& v, AcDbPolyline& p) {
    auto& f = p.raw();
    int count = static_cast<int>(f.vertices.size());
    v.subclass("AcDbPolyline");
    v.integer(90, count, 0);
    v.integer(70, f.flags, 0);
    v.real(43, f.constantWidth, 0.0);
    v.real(38, f.elevation, 0.0);
    v.vertices(f.vertices);
}

void bind2dPolyline(FieldVisitor& v, AcDb2dPolyline& p) {
    auto& f = p.raw();
    v.subclass("AcDb2dPolyline");
    v.point(10, f.elevation);
    v.integer(70, f.flags, 0);
    v.real(40, f.startWidth, 0.0);
    v.real(41, f.endWidth, 0.0);
}

void bindVertex(FieldVisitor& v, wb::db::PolylineVertex& vertex) {
    v.subclass("AcDbVertex");
    v.subclass("AcDb2dVertex");
    v.point(10, vertex.point);
    v.real(40, vertex.startWidth, 0.0);
    v.real(41, vertex.endWidth, 0.0);
    v.real(42, vertex.bulge, 0.0);
    v.integer(70, vertex.flags, 0);
}

void bindPoint(FieldVisitor& v, AcDbPoint& p) {
    v.subclass("AcDbPoint");
    v.point(10, p.raw().position);
}

void bindTrace(FieldVisitor& v, AcDbTrace& t) {
    v.subclass("AcDbTrace");
    for (int k = 0; k < 4; ++k) v.point(10 + k, t.raw().corners[k]);
}

void bindLeader(FieldVisitor& v, AcDbLeader& l) {
    auto& f = l.raw();
    int count = static_cast<int>(f.vertices.size());
    v.subclass("AcDbLeader");
    v.integer(76, count, 0);
    v.points(10, f.vertices);
    v.point(211, f.horizontalDirection);
    v.point(212, f.blockOffset);
    v.point(213, f.annotationOffset);
}

void bindHatch(FieldVisitor& v, AcDbHatch& h) {
    auto& f = h.raw();
    int solid = f.solidFill ? 1 : 0;
    v.subclass("AcDbHatch");
    v.text(2, f.patternName, "");
    v.integer(70, solid, 0);
    v.angle(52, f.patternAngle);
    v.real(41, f.patternScale, 1.0);
    f.solidFill = solid != 0;
}

bool bindEntityFields(FieldVisitor& v, AcDbEntity& e) {
    const AcRxClass* type = e.isA();
    if (type == AcDbText::desc()) bindText(v, static_cast<AcDbText&>(e));
    else if (type == AcDbAttributeDefinition::desc()) bindAttributeDefinition(v, static_cast<AcDbAttributeDefinition&>(e));
    else if (type == AcDbAttribute::desc()) bindAttribute(v, static_cast<AcDbAttribute&>(e));
    else if (type == AcDbMText::desc()) bindMText(v, static_cast<AcDbMText&>(e));
    else if (type == AcDbBlockReference::desc()) bindBlockReference(v, static_cast<AcDbBlockReference&>(e));
    else if (type == AcDbLine::desc()) bindLine(v, static_cast<AcDbLine&>(e));
    else if (type == AcDbCircle::desc()) bindCircle(v, static_cast<AcDbCircle&>(e));
    else if (type == AcDbArc::desc()) bindArc(v, static_cast<AcDbArc&>(e));
    else if (type == AcDbEllipse::desc()) bindEllipse(v, static_cast<AcDbEllipse&>(e));
    else if (type == AcDbSpline::desc()) bindSpline(v, static_cast<AcDbSpline&>(e));
    else if (type == AcDbPolyline::desc()) bindPolyline(v, static_cast<AcDbPolyline&>(e));
    else if (type == AcDb2dPolyline::desc()) bind2dPolyline(v, static_cast<AcDb2dPolyline&>(e));
    else if (type == AcDbPoint::desc()) bindPoint(v, static_cast<AcDbPoint&>(e));
    else if (type == AcDbSolid::desc() || type == AcDbTrace::desc()) bindTrace(v, static_cast<AcDbTrace&>(e));
    else if (type == AcDbLeader::desc()) bindLeader(v, static_cast<AcDbLeader&>(e));
    else if (type == AcDbHatch::desc()) bindHatch(v, static_cast<AcDbHatch&>(e));
    else if (e.isKindOf(AcDbDimension::desc())) bindDimension(v, static_cast<AcDbDimension&>(e));
    else return false;
    return true;
}

void bindTextStyle(FieldVisitor& v, AcDbTextStyleTableRecord& s) {
    double size = s.textSize(), xScale = s.xScale(), oblique = s.obliquingAngle();
    double lastHeight = Access::lastHeight(s);
    int generation = Access::generation(s);
    v.subclass("AcDbTextStyleTableRecord");
    v.integer(70, Access::flags(s), 0);
    v.real(40, size, 0.0);
    v.real(41, xScale, 1.0);
    v.angle(50, oblique);
    v.integer(71, generation, 0);
    v.real(42, lastHeight, 2.5);
    v.text(3, Access::fileName(s), "");
    v.text(4, Access::bigFontName(s), "");
    Access::setStyleFields(s, size, xScale, oblique, lastHeight, generation);
}

}  // namespace wb::dxf
