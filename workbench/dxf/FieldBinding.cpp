#include "workbench/dxf/FieldBinding.h"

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
    v.subclass("AcDbDimension");
    v.symbol(2, SymbolKind::Block, Access::block(d));
    v.point(11, Access::textPosition(d));
    v.integer(70, Access::dimType(d), 0);
    v.real(42, Access::measurement(d), 0.0);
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
