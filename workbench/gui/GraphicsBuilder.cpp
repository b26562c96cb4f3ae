#include "workbench/gui/GraphicsBuilder.h"

#include <algorithm>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/geom/EntityGeometry.h"
#include "workbench/geom/Flatten.h"
#include "workbench/geom/Grips.h"
#include "workbench/geom/Placement.h"
#include "workbench/gui/HatchGraphics.h"
#include "workbench/gui/HiddenLayers.h"
#include "workbench/gui/PointMarkers.h"
#include "workbench/gui/PolylineWidths.h"
#include "workbench/gui/ShapeGraphics.h"
#include "workbench/gui/TextGraphics.h"
#include "workbench/render/ArrayInserts.h"
#include "workbench/render/DrawingStyles.h"
#include "workbench/render/ImageFrames.h"
#include "workbench/render/MLeaders.h"
#include "workbench/render/TableBlocks.h"
#include "workbench/render/Viewports.h"

namespace wb::gui {
namespace {

// Blocks that (wrongly) contain themselves stop here.
constexpr int MAX_NESTING = 32;

class Builder {
public:
    Builder(const db::DatabaseImpl& db, const GraphicsSources& sources, BuiltGraphics& out)
        : m_db(db), m_sources(sources), m_out(out)
    {
    }

    void walk(AcDbObjectId id, const Affine2& toWorld, bool inDefinition, int depth)
    {
        const auto* entity = AcDbEntity::cast(m_db.peek(id));
        if (!entity || depth > MAX_NESTING)
            return;
        const std::string& layer = db::Access::layer(*entity);
        if (!(inDefinition && layer == "0") && m_sources.hidden.hides(layer))
            return;
        // Inside a block, what lies on layer 0 is drawn on the reference's layer.
        const std::string& drawnOn = inDefinition && layer == "0" && m_container ? m_container->layer : layer;
        const render::DrawStyle style = m_sources.styles ? m_sources.styles->resolve(
                                                               *entity, drawnOn, m_container ? &m_container->style : nullptr)
                                                         : render::DrawStyle{};
        if (AcDbBlockReference::cast(entity) || AcDbDimension::cast(entity)) {
            const Container* outer = m_container;
            const Container inner{drawnOn, style};
            m_container = &inner;
            container(id, *entity, toWorld, inDefinition, depth);
            m_container = outer;
            return;
        }
        startSpan(style);
        if (const auto* foreign = dynamic_cast<const db::ForeignEntity*>(entity); foreign && foreign->dxfType() == "VIEWPORT")
            if (const std::optional<render::Viewport> seen = render::viewportOf(m_db, *entity)) {
                // Only a layout's own viewports show model space (never one met inside it).
                if (depth == 0)
                    viewport(*seen, toWorld);
                return;
            }
        if (const auto* foreign = dynamic_cast<const db::ForeignEntity*>(entity);
            foreign && foreign->dxfType() == "MULTILEADER")
            if (const std::optional<render::MLeader> leader = render::mleaderOf(m_db, *entity)) {
                mleader(*leader, toWorld);
                leaderContent(*leader, id, *entity, drawnOn, style, toWorld, depth);
                return;
            }
        if (const auto* foreign = dynamic_cast<const db::ForeignEntity*>(entity); foreign && foreign->dxfType() == "ACAD_TABLE")
            if (const std::optional<render::TableBlock> table = render::tableBlockOf(m_db, *entity)) {
                // Its block is drawn as a reference to it would be, in the table's layer and style.
                const Container* outer = m_container;
                const Container inner{drawnOn, style};
                m_container = &inner;
                block(table->block, Affine2::translation(table->insertion).then(toWorld), depth + 1);
                m_container = outer;
                return;
            }
        if (const auto* foreign = dynamic_cast<const db::ForeignEntity*>(entity);
            foreign && (foreign->dxfType() == "IMAGE" || foreign->dxfType() == "WIPEOUT"))
            if (const std::optional<render::ImageFrame> frame = render::imageFrameOf(m_db, *entity)) {
                image(*frame, toWorld);
                return;
            }
        if (addTextGraphics(m_out.graphics, id, *entity, inDefinition, toWorld, m_sources.text))
            return;
        const geom::EntityGeometry geometry = geom::geometryOf(*entity);
        // Hatches by their pattern, wide polylines as bands and points in the point style are
        // painted apart from their geometry; picks and windows meet the geometry.
        const bool paintedApart =
            addHatchGraphics(m_out.graphics, m_db, *entity, toWorld) || addWidePolyline(m_out.graphics, *entity, toWorld) ||
            (m_sources.styles && addPointMarker(m_out.graphics, *entity, toWorld,
                                                {m_sources.styles->pointMode(), m_sources.styles->pointSize()}));
        if (paintedApart) {
            for (const geom::Shape& shape : geometry.shapes)
                m_out.graphics.shapes.push_back(geom::transformed(shape, toWorld));
            return;
        }
        for (const geom::Shape& shape : geometry.shapes)
            addShapeGraphics(m_out.graphics, geom::transformed(shape, toWorld));
        m_out.graphics.byExtents = m_out.graphics.byExtents || geometry.byExtents;
    }

private:
    // The block reference or dimension whose block is being drawn.
    struct Container {
        const std::string& layer;
        render::DrawStyle style;
    };

    // Graphics added from here on are drawn in `style`.
    void startSpan(const render::DrawStyle& style)
    {
        if (!m_sources.styles)
            return;
        const EntityGraphics& g = m_out.graphics;
        const StyleSpan span{static_cast<std::uint32_t>(g.polylines.size()), static_cast<std::uint32_t>(g.arcs.size()),
                             static_cast<std::uint32_t>(g.dots.size()), static_cast<std::uint32_t>(g.texts.size()),
                             static_cast<std::uint32_t>(g.hatches.size()), style};
        std::vector<StyleSpan>& spans = m_out.graphics.styles;
        const bool nothingSinceLast = !spans.empty() && spans.back().polylines == span.polylines &&
                                      spans.back().arcs == span.arcs && spans.back().dots == span.dots &&
                                      spans.back().texts == span.texts && spans.back().hatches == span.hatches;
        if (nothingSinceLast)
            spans.back().style = style;
        else if (spans.empty() || !(spans.back().style == style))
            spans.push_back(span);
    }

    void container(AcDbObjectId id, const AcDbEntity& entity, const Affine2& toWorld, bool inDefinition, int depth)
    {
        if (const auto* reference = AcDbBlockReference::cast(&entity)) {
            // An array reference repeats its block, and its attributes with it, at each copy.
            const Affine2 placement = geom::referenceTransform(*reference, m_db);
            for (const Vec2& offset : render::arrayOffsets(m_db, *reference)) {
                const Affine2 copyToWorld = Affine2::translation(offset).then(toWorld);
                for (AcDbObjectId attribute : db::Access::attributes(*reference))
                    if (!m_db.isErased(attribute))
                        walk(attribute, copyToWorld, inDefinition, depth);
                block(reference->blockTableRecord(), placement.then(copyToWorld), depth + 1);
            }
            return;
        }
        const auto& dimension = static_cast<const AcDbDimension&>(entity);
        if (m_db.isResident(dimension.dimBlockId())) {
            block(dimension.dimBlockId(), toWorld, depth + 1);
            return;
        }
        startSpan(m_container->style);
        const std::size_t before = m_out.graphics.texts.size();
        if (!addTextGraphics(m_out.graphics, id, entity, inDefinition, toWorld, m_sources.text) ||
            m_out.graphics.texts.size() == before)
            addShapeGraphics(m_out.graphics, geom::Shape{{geom::Point{toWorld.apply(textPosition(dimension))}}, false});
    }

    static Vec2 textPosition(const AcDbDimension& dimension)
    {
        const AcGePoint3d at = db::Access::textPosition(dimension);
        return {at.x, at.y};
    }

    // A multileader's lines, each with a closed filled arrowhead at its start.
    void mleader(const render::MLeader& leader, const Affine2& toWorld)
    {
        for (const std::vector<Vec2>& line : leader.lines) {
            std::vector<Vec2> placed;
            for (const Vec2& p : line)
                placed.push_back(toWorld.apply(p));
            addShapeGraphics(m_out.graphics, geom::Shape{geom::polylineCurves(placed, {}, false), false});
            const Vec2 along = line[1] - line[0];
            const double length = geom::length(along);
            if (leader.arrowSize <= 0.0 || length <= 0.0)
                continue;
            const Vec2 back = line[0] + along * (leader.arrowSize / length);
            const Vec2 side = geom::perpendicular(along) * (leader.arrowSize / 6.0 / length);
            m_out.graphics.polylines.push_back(
                {{toWorld.apply(line[0]), toWorld.apply(back + side), toWorld.apply(back - side)}, true, true});
        }
    }

    // A multileader's block or text, in the colour its content states (else the leader's own); the
    // block drawn as a reference to it of the leader's layer and style would be.
    void leaderContent(const render::MLeader& leader, AcDbObjectId id, const AcDbEntity& entity,
                       const std::string& drawnOn, const render::DrawStyle& style, const Affine2& toWorld, int depth)
    {
        const auto styleOf = [&](const std::optional<render::Colour>& colour) {
            if (!colour || !m_sources.styles)
                return style;
            render::StatedStyle stated = m_sources.styles->stated(entity);
            stated.colour = *colour;
            return m_sources.styles->resolve(stated, drawnOn, m_container ? &m_container->style : nullptr);
        };
        if (leader.block) {
            const render::MLeaderBlock& content = *leader.block;
            AcGePoint3d base = AcGePoint3d::kOrigin;
            if (const auto* record = AcDbBlockTableRecord::cast(m_db.peek(content.block)))
                base = record->origin();
            const Affine2 placement = Affine2::translation({-base.x, -base.y})
                                          .then(Affine2::scaling(content.scale.x, content.scale.y))
                                          .then(Affine2::rotation(content.rotation))
                                          .then(Affine2::translation(content.position))
                                          .then(toWorld);
            const Container* outer = m_container;
            const Container inner{drawnOn, styleOf(content.colour)};
            m_container = &inner;
            block(content.block, placement, depth + 1);
            m_container = outer;
        }
        if (leader.text) {
            startSpan(styleOf(leader.text->colour));
            addLeaderTextGraphics(m_out.graphics, id, entity, toWorld, m_sources.text);
        }
    }

    // An image as its frame; a wipeout as a mask of the background over what lies under it.
    void image(const render::ImageFrame& frame, const Affine2& toWorld)
    {
        std::vector<Vec2> outline;
        for (const Vec2& p : frame.outline)
            outline.push_back(toWorld.apply(p));
        const geom::Shape shape = geom::outline(outline, frame.wipeout);
        if (frame.wipeout) {
            m_out.graphics.polylines.push_back({outline, true, true, true});
            m_out.graphics.shapes.push_back(shape);
        } else {
            addShapeGraphics(m_out.graphics, shape);
        }
    }

    // A viewport: its frame (or the entity that clips it, which the layout draws itself), and
    // model space placed on the sheet, painted inside the frame, without the layers frozen in it.
    void viewport(const render::Viewport& seen, const Affine2& toWorld)
    {
        if (seen.id == 1)
            return;  // the layout's view of its own sheet
        const Vec2 half{seen.width / 2.0, seen.height / 2.0};
        const geom::Shape frame = geom::transformed(
            geom::outline({seen.centre - half, {seen.centre.x + half.x, seen.centre.y - half.y}, seen.centre + half,
                           {seen.centre.x - half.x, seen.centre.y + half.y}},
                          false),
            toWorld);
        std::vector<Vec2> clip;
        if (const auto* by = seen.clip ? AcDbEntity::cast(m_db.peek(*seen.clip)) : nullptr)
            for (const geom::Shape& shape : geom::geometryOf(*by).shapes)
                for (const geom::Curve& curve : geom::transformed(shape, toWorld).curves)
                    for (const Vec2& p : geom::flatten(curve, geom::flatteningTolerance(curve)))
                        clip.push_back(p);
        if (clip.size() < 3) {
            clip.clear();
            for (const geom::Curve& side : frame.curves)
                clip.push_back(geom::startPoint(side));
            addShapeGraphics(m_out.graphics, frame);
        } else {
            m_out.graphics.shapes.push_back(geom::outline(clip, false));
        }
        if (!seen.showsModel())
            return;
        const HiddenLayers hidden(m_db.layers(), seen.frozenLayers);
        const GraphicsSources sources{hidden, m_sources.text, m_sources.styles};
        BuiltGraphics inner;
        Builder model(m_db, sources, inner);
        const Affine2 onSheet = seen.modelToSheet().then(toWorld);
        for (AcDbObjectId id : m_db.entitiesOf(m_db.modelSpace()))
            if (!m_db.isErased(id))
                model.walk(id, onSheet, false, 1);
        // Drawn on the sheet, patterns keep their sheet length unless the drawing wants model lengths.
        if (m_sources.styles && !m_sources.styles->sheetScalesLinetypes())
            for (StyleSpan& span : inner.graphics.styles)
                span.style.patternScale *= seen.height / seen.viewHeight;
        // What is seen through a viewport is picked in model space, not on the sheet.
        inner.graphics.shapes.clear();
        inner.graphics.box = boxOf(inner.graphics);
        inner.blocks.push_back(m_db.modelSpace());
        for (AcDbObjectId block : inner.blocks)
            if (std::find(m_out.blocks.begin(), m_out.blocks.end(), block) == m_out.blocks.end())
                m_out.blocks.push_back(block);
        m_out.graphics.views.push_back(std::make_shared<const ViewGraphic>(ViewGraphic{std::move(clip), std::move(inner.graphics)}));
    }

    void block(AcDbObjectId record, const Affine2& toWorld, int depth)
    {
        if (std::find(m_out.blocks.begin(), m_out.blocks.end(), record) == m_out.blocks.end())
            m_out.blocks.push_back(record);
        for (AcDbObjectId id : m_db.entitiesOf(record))
            if (!m_db.isErased(id))
                walk(id, toWorld, true, depth);
    }

    const db::DatabaseImpl& m_db;
    const GraphicsSources& m_sources;
    BuiltGraphics& m_out;
    const Container* m_container = nullptr;
};

}  // namespace

BuiltGraphics buildGraphics(const db::DatabaseImpl& db, AcDbObjectId entity, const GraphicsSources& sources)
{
    BuiltGraphics out;
    Builder(db, sources, out).walk(entity, Affine2{}, false, 0);
    // The entity lies in its space, whose coordinates are the world's.
    if (const auto* e = AcDbEntity::cast(db.peek(entity)))
        out.graphics.grips = geom::gripsOf(*e);
    out.graphics.box = boxOf(out.graphics);
    return out;
}

}  // namespace wb::gui
