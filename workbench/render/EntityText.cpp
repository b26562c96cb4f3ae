#include "workbench/render/EntityText.h"

#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/render/DimensionText.h"
#include "workbench/render/MLeaders.h"
#include "workbench/render/MTextLayout.h"
#include "workbench/render/MTextParser.h"
#include "workbench/render/SingleLineLayout.h"
#include "workbench/render/TextCodes.h"

namespace wb::render {

namespace {

using wb::db::Access;

constexpr int kInvisibleAttribute = 1;
constexpr int kBackwards = 2;
constexpr int kUpsideDown = 4;
constexpr int kMiddleCentre = 5;

QPointF planar(const AcGePoint3d& p) { return QPointF(p.x, p.y); }

SingleLineText singleLine(const AcDbText& text, const std::string& utf8, const DrawingContext& context)
{
    SingleLineText line;
    line.font = &context.fontOfStyle(text.textStyle());
    line.items = decodeTextCodes(utf8, *context.codePage);
    line.height = context.effectiveHeight(text.height(), text.textStyle());
    line.widthFactor = text.widthFactor() > 0.0 ? text.widthFactor() : 1.0;
    line.oblique = text.oblique();
    line.rotation = text.rotation();
    line.horizontal = static_cast<HorizontalMode>(text.horizontalMode());
    line.vertical = static_cast<VerticalMode>(text.verticalMode());
    line.position = planar(text.position());
    line.alignment = planar(text.alignmentPoint());
    line.backwards = (Access::generation(text) & kBackwards) != 0;
    line.upsideDown = (Access::generation(text) & kUpsideDown) != 0;
    return line;
}

enum class Shown { Nothing, SingleLine, Other };

// What a TEXT, ATTDEF or ATTRIB shows, in `line`; Other for the other entities.
Shown singleLineOf(const AcDbEntity& entity, const DrawingContext& context, bool definitionShowsValue,
                   SingleLineText& line)
{
    if (entity.isKindOf(AcDbAttributeDefinition::desc())) {
        const auto& definition = static_cast<const AcDbAttributeDefinition&>(entity);
        if (Access::flags(definition) & kInvisibleAttribute)
            return Shown::Nothing;
        line = singleLine(definition, definitionShowsValue ? Access::text(definition) : Access::tag(definition), context);
        return Shown::SingleLine;
    }
    if (entity.isKindOf(AcDbAttribute::desc())) {
        const auto& attribute = static_cast<const AcDbAttribute&>(entity);
        if (Access::flags(attribute) & kInvisibleAttribute)
            return Shown::Nothing;
        line = singleLine(attribute, Access::text(attribute), context);
        return Shown::SingleLine;
    }
    if (entity.isKindOf(AcDbText::desc())) {
        const auto& text = static_cast<const AcDbText&>(entity);
        line = singleLine(text, Access::text(text), context);
        return Shown::SingleLine;
    }
    return Shown::Other;
}

TextLayout layoutMTextContents(const std::string& utf8, AcDbObjectId style, double height, const MTextFrame& frame,
                               const DrawingContext& context)
{
    const MTextDocument document = parseMText(utf8, height, *context.codePage);
    MTextFrame withHeight = frame;
    withHeight.height = height;
    return layoutMText(document, withHeight, [&](const SpanFormat& format) -> const Font& {
        return context.fontOfFormat(style, format.fontFamily, format.fontFile, format.bold, format.italic);
    });
}

TextLayout layoutMTextEntity(const AcDbMText& mtext, const DrawingContext& context)
{
    MTextFrame frame;
    frame.location = planar(mtext.location());
    frame.rotation = mtext.rotation();
    frame.width = mtext.width();
    frame.attachment = Access::attachment(mtext);
    const double height = context.effectiveHeight(mtext.textHeight(), mtext.textStyle());
    return layoutMTextContents(Access::contents(mtext), mtext.textStyle(), height, frame, context);
}

std::optional<TextLayout> layoutDimensionText(const AcDbDimension& dimension, const DrawingContext& context)
{
    const wb::db::DatabaseImpl& db = wb::db::impl(context.database);
    for (AcDbObjectId id : db.entitiesOf(dimension.dimBlockId())) {
        const AcDbObject* member = db.peek(id);
        if (db.isErased(id) || !member)
            continue;
        if (member->isKindOf(AcDbMText::desc()) || member->isKindOf(AcDbText::desc()))
            return layoutEntityText(static_cast<const AcDbEntity&>(*member), context);
    }
    const int type = Access::dimType(dimension) & 0x0F;
    const bool angular = type == 2 || type == 5;
    const std::string text =
        dimensionDisplayText(Access::override(dimension), Access::measurement(dimension), angular, db.header());
    if (text.empty())
        return std::nullopt;
    const AcDbObjectId style = db.findRecord(db.textStyleTable(), db.header().stringOr("DIMTXSTY", "Standard"));
    MTextFrame frame;
    frame.location = planar(Access::textPosition(dimension));
    frame.attachment = kMiddleCentre;
    return layoutMTextContents(text, style, db.header().realOr("DIMTXT", 2.5), frame, context);
}

std::optional<TextLayout> layoutLeaderText(const AcDbEntity& entity, const DrawingContext& context)
{
    const std::optional<MLeader> leader = mleaderOf(wb::db::impl(context.database), entity);
    if (!leader || !leader->text)
        return std::nullopt;
    const MLeaderText& text = *leader->text;
    MTextFrame frame;
    frame.location = QPointF(text.location.x, text.location.y);
    frame.rotation = text.rotation;
    frame.width = text.width;
    frame.attachment = text.attachment;
    frame.lineSpacingFactor = text.lineSpacingFactor;
    return layoutMTextContents(text.contents, text.style, text.height, frame, context);
}

}  // namespace

std::optional<TextLayout> layoutEntityText(const AcDbEntity& entity, const DrawingContext& context,
                                           bool definitionShowsValue)
{
    SingleLineText line;
    switch (singleLineOf(entity, context, definitionShowsValue, line)) {
    case Shown::Nothing:
        return std::nullopt;
    case Shown::SingleLine:
        return layoutSingleLine(line);
    case Shown::Other:
        break;
    }
    if (entity.isKindOf(AcDbMText::desc()))
        return layoutMTextEntity(static_cast<const AcDbMText&>(entity), context);
    if (entity.isKindOf(AcDbDimension::desc()))
        return layoutDimensionText(static_cast<const AcDbDimension&>(entity), context);
    return layoutLeaderText(entity, context);
}

std::optional<Quad> entityTextBox(const AcDbEntity& entity, const DrawingContext& context, bool definitionShowsValue)
{
    SingleLineText line;
    switch (singleLineOf(entity, context, definitionShowsValue, line)) {
    case Shown::Nothing:
        return std::nullopt;
    case Shown::SingleLine:
        return singleLineBox(line);
    case Shown::Other:
        break;
    }
    const std::optional<TextLayout> layout = layoutEntityText(entity, context, definitionShowsValue);
    if (!layout)
        return std::nullopt;
    return layout->box;
}

}  // namespace wb::render
