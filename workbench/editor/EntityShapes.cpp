#include "workbench/editor/EntityShapes.h"

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/EntityOutline.h"
#include "workbench/render/TextExtents.h"

namespace wb::editor {
namespace {

std::vector<Vec2> flat(const std::vector<AcGePoint3d>& points)
{
    std::vector<Vec2> out;
    for (const AcGePoint3d& p : points)
        out.push_back({p.x, p.y});
    return out;
}

std::vector<Shape> foreignShapes(const db::EntityOutline& entity)
{
    std::vector<Vec2> points = flat(entity.points);
    if (points.empty())
        return {};
    const std::string& type = entity.dxfType;
    if (entity.radius > 0.0)
        return {Shape{Shape::Kind::Circle, {points[0]}, entity.radius}};
    if (points.size() == 1)
        return {Shape{Shape::Kind::Dot, points, 0.0}};
    // SOLID and TRACE give their corners in zigzag order: 1 2 4 3 around the outline.
    if ((type == "SOLID" || type == "TRACE") && points.size() == 4)
        return {Shape{Shape::Kind::Outline, {points[0], points[1], points[3], points[2]}, 0.0}};
    if (type == "3DFACE" || type == "HATCH" || type == "WIPEOUT")
        return {Shape{Shape::Kind::Outline, points, 0.0}};
    return {Shape{Shape::Kind::Path, points, 0.0}};
}

// The text's box as the renderer draws it; nothing for text that shows nothing (an empty string
// has a box without width, an invisible attribute none at all).
std::vector<Shape> textShapes(const AcDbEntity& entity, bool showsValue)
{
    const std::optional<render::Quad> box = render::textExtents(entity, render::FontLibrary::shared(), showsValue);
    if (!box)
        return {};
    const auto& c = box->corners;
    if (c[0] == c[1])
        return {};
    std::vector<Vec2> points;
    for (const QPointF& corner : c)
        points.push_back({corner.x(), corner.y()});
    return {Shape{Shape::Kind::Outline, std::move(points), 0.0}};
}

}  // namespace

std::vector<Shape> leafShapes(const AcDbEntity& entity, bool inBlockDefinition)
{
    if (const auto* attdef = AcDbAttributeDefinition::cast(&entity)) {
        // In a block only constant definitions are drawn (with their value); elsewhere the tag.
        if (inBlockDefinition && !attdef->isConstant())
            return {};
        return textShapes(entity, inBlockDefinition);
    }
    if (AcDbText::cast(&entity) || AcDbMText::cast(&entity) || AcDbDimension::cast(&entity))
        return textShapes(entity, false);
    if (const std::optional<db::EntityOutline> outline = db::outlineOf(entity))
        return foreignShapes(*outline);
    return {};
}

Affine2 referenceTransform(const AcDbBlockReference& reference, const db::DatabaseImpl& db)
{
    AcGePoint3d base = AcGePoint3d::kOrigin;
    if (const auto* block = AcDbBlockTableRecord::cast(db.peek(reference.blockTableRecord())))
        base = block->origin();
    const double* scale = db::Access::scale(reference);
    const AcGePoint3d at = reference.position();
    return Affine2::translation({-base.x, -base.y})
        .then(Affine2::scaling(scale[0], scale[1]))
        .then(Affine2::rotation(reference.rotation()))
        .then(Affine2::translation({at.x, at.y}));
}

}  // namespace wb::editor
