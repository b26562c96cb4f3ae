#include "workbench/gui/TextGraphics.h"

#include "host/dbents.h"
#include "workbench/render/EntityText.h"

namespace wb::gui {
namespace {

Vec2 asVec(const QPointF& p) { return {p.x(), p.y()}; }

void addTextBox(EntityGraphics& out, AcDbObjectId id, const AcDbEntity& entity, bool showsValue, const Affine2& toWorld,
                const render::DrawingContext& context)
{
    const std::optional<render::Quad> box = render::entityTextBox(entity, context, showsValue);
    if (!box)
        return;
    TextGraphic text{id, showsValue, toWorld, {}, {}, false};
    for (std::size_t i = 0; i < 4; ++i)
        text.corners[i] = toWorld.apply(asVec(box->corners[i]));
    out.shapes.push_back(geom::outline({text.corners.begin(), text.corners.end()}, true));
    out.texts.push_back(std::move(text));
}

}  // namespace

bool addTextGraphics(EntityGraphics& out, AcDbObjectId id, const AcDbEntity& entity, bool inBlockDefinition,
                     const Affine2& toWorld, const render::DrawingContext& context)
{
    const bool isText = AcDbText::cast(&entity) || AcDbMText::cast(&entity);
    const bool isDimension = AcDbDimension::cast(&entity) != nullptr;
    if (!isText && !isDimension)
        return false;
    const auto* definition = AcDbAttributeDefinition::cast(&entity);
    if (definition && inBlockDefinition && !definition->isConstant())
        return true;
    addTextBox(out, id, entity, definition && inBlockDefinition, toWorld, context);
    return true;
}

void addLeaderTextGraphics(EntityGraphics& out, AcDbObjectId id, const AcDbEntity& entity, const Affine2& toWorld,
                           const render::DrawingContext& context)
{
    addTextBox(out, id, entity, false, toWorld, context);
}

}  // namespace wb::gui
