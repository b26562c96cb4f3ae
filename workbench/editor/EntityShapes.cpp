#include "workbench/editor/EntityShapes.h"

#include "host/dbents.h"
#include "workbench/geom/EntityGeometry.h"
#include "workbench/render/TextExtents.h"

namespace wb::editor {
namespace {

// The text's box as the renderer draws it; nothing for text that shows nothing (an empty string
// has a box without width, an invisible attribute none at all).
std::vector<geom::Shape> textShapes(const AcDbEntity& entity, bool showsValue)
{
    const std::optional<render::Quad> box = render::textExtents(entity, render::FontLibrary::shared(), showsValue);
    if (!box)
        return {};
    const auto& c = box->corners;
    if (c[0] == c[1])
        return {};
    std::vector<geom::Vec2> points;
    for (const QPointF& corner : c)
        points.push_back({corner.x(), corner.y()});
    return {geom::outline(points, true)};
}

}  // namespace

std::vector<geom::Shape> leafShapes(const AcDbEntity& entity, bool inBlockDefinition)
{
    if (const auto* attdef = AcDbAttributeDefinition::cast(&entity)) {
        // In a block only constant definitions are drawn (with their value); elsewhere the tag.
        if (inBlockDefinition && !attdef->isConstant())
            return {};
        return textShapes(entity, inBlockDefinition);
    }
    if (AcDbText::cast(&entity) || AcDbMText::cast(&entity) || AcDbDimension::cast(&entity))
        return textShapes(entity, false);
    return geom::geometryOf(entity).shapes;
}

}  // namespace wb::editor
