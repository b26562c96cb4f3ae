#include "workbench/editor/EntityShapes.h"

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/editor/TextBoxEstimate.h"

namespace wb::editor {
namespace {

std::vector<Vec2> flat(const std::vector<AcGePoint3d>& points)
{
    std::vector<Vec2> out;
    for (const AcGePoint3d& p : points)
        out.push_back({p.x, p.y});
    return out;
}

std::vector<Shape> foreignShapes(const db::ForeignEntity& entity)
{
    std::vector<Vec2> points = flat(entity.points());
    if (points.empty())
        return {};
    const std::string& type = entity.dxfType();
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

Shape outline(std::vector<Vec2> points) { return Shape{Shape::Kind::Outline, std::move(points), 0.0}; }

}  // namespace

std::vector<Shape> leafShapes(const AcDbEntity& entity, bool inBlockDefinition, double fallbackTextHeight)
{
    if (const auto* attdef = AcDbAttributeDefinition::cast(&entity)) {
        if (inBlockDefinition && !attdef->isConstant())
            return {};
        const std::string& shown = inBlockDefinition ? db::Access::text(*attdef) : db::Access::tag(*attdef);
        auto box = estimateTextBox(*attdef, shown, fallbackTextHeight);
        return box.empty() ? std::vector<Shape>{} : std::vector<Shape>{outline(std::move(box))};
    }
    if (const auto* text = AcDbText::cast(&entity)) {
        auto box = estimateTextBox(*text, db::Access::text(*text), fallbackTextHeight);
        return box.empty() ? std::vector<Shape>{} : std::vector<Shape>{outline(std::move(box))};
    }
    if (const auto* mtext = AcDbMText::cast(&entity)) {
        auto box = estimateMTextBox(*mtext, fallbackTextHeight);
        return box.empty() ? std::vector<Shape>{} : std::vector<Shape>{outline(std::move(box))};
    }
    if (const auto* foreign = dynamic_cast<const db::ForeignEntity*>(&entity))
        return foreignShapes(*foreign);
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
