#include "workbench/render/SingleLineLayout.h"

#include <cmath>

#include "workbench/render/LineBuilder.h"

namespace wb::render {

namespace {

struct Fitted {
    double height;
    double widthFactor;
    double rotation;
    QPointF anchor;
};

// Aligned and fit texts take their direction and size from the two points.
Fitted fitBetweenPoints(const SingleLineText& text, double naturalWidth)
{
    const QPointF span = text.alignment - text.position;
    const double distance = std::hypot(span.x(), span.y());
    if (distance <= 0.0 || naturalWidth <= 0.0)
        return {text.height, text.widthFactor, text.rotation, text.position};
    const double rotation = std::atan2(span.y(), span.x());
    const double stretch = distance / naturalWidth;
    if (text.horizontal == HorizontalMode::Aligned)
        return {text.height * stretch, text.widthFactor, rotation, text.position};
    return {text.height, text.widthFactor * stretch, rotation, text.position};
}

LineBuilder buildLine(const SingleLineText& text, double height, double widthFactor, bool keepGlyphs)
{
    LineBuilder line(keepGlyphs);
    RunStyle style;
    style.font = text.font;
    style.height = height;
    style.widthFactor = widthFactor;
    style.obliqueTan = std::tan(text.oblique);
    style.colour = text.colour;
    line.append(text.items, style);
    return line;
}

struct PlacedLine {
    LineBuilder line;
    QTransform toDrawing;
    Box cell;
};

PlacedLine placeLine(const SingleLineText& text, bool keepGlyphs)
{
    LineBuilder line = buildLine(text, text.height, text.widthFactor, keepGlyphs);
    Fitted placed{text.height, text.widthFactor, text.rotation, text.position};
    const bool twoPoints = text.horizontal == HorizontalMode::Aligned || text.horizontal == HorizontalMode::Fit;
    if (twoPoints) {
        placed = fitBetweenPoints(text, line.inkRight());
        line = buildLine(text, placed.height, placed.widthFactor, keepGlyphs);
    } else if (text.horizontal != HorizontalMode::Left || text.vertical != VerticalMode::Baseline) {
        placed.anchor = text.alignment;
    }

    const double width = line.inkRight();
    const double h = placed.height;
    double dx = 0.0, dy = 0.0;
    switch (text.horizontal) {
    case HorizontalMode::Centre:
        dx = -width / 2.0;
        break;
    case HorizontalMode::Right:
        dx = -width;
        break;
    case HorizontalMode::Middle:
        dx = -width / 2.0;
        dy = -h / 2.0;
        break;
    default:
        break;
    }
    if (!twoPoints && text.horizontal != HorizontalMode::Middle) {
        switch (text.vertical) {
        case VerticalMode::Bottom:
            dy = text.font->descent() * h;
            break;
        case VerticalMode::Middle:
            dy = -h / 2.0;
            break;
        case VerticalMode::Top:
            dy = -h;
            break;
        default:
            break;
        }
    }

    // The cell every text has, also an empty one: its width along the baseline, capital height.
    Box cell = line.ink();
    cell.add(QPointF(0.0, 0.0));
    cell.add(QPointF(width, h));

    QTransform toDrawing;
    toDrawing.translate(placed.anchor.x(), placed.anchor.y());
    toDrawing.rotateRadians(placed.rotation);
    toDrawing.scale(text.backwards ? -1.0 : 1.0, text.upsideDown ? -1.0 : 1.0);
    toDrawing.translate(dx, dy);
    return {std::move(line), toDrawing, cell};
}

}  // namespace

TextLayout layoutSingleLine(const SingleLineText& text)
{
    PlacedLine placed = placeLine(text, true);
    TextLayout layout = placed.line.take(placed.toDrawing);
    layout.box = mapBox(placed.toDrawing, placed.cell);
    return layout;
}

Quad singleLineBox(const SingleLineText& text)
{
    const PlacedLine placed = placeLine(text, false);
    return mapBox(placed.toDrawing, placed.cell);
}

}  // namespace wb::render
