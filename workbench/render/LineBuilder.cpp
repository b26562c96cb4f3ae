#include "workbench/render/LineBuilder.h"

#include <cmath>

namespace wb::render {

namespace {

constexpr double kOverlineHeight = 1.2;   // above the baseline, in text heights
constexpr double kUnderlineDepth = -0.2;
constexpr double kStrikeHeight = 0.5;
constexpr double kStackScale = 0.7;       // the parts of a stack
constexpr double kStackGap = 0.12;        // between a part and the middle of the line
constexpr double kTabStops = 4.0;         // text heights between tab stops

void addTransformedBox(Box& into, const QTransform& transform, const Box& box)
{
    if (box.empty)
        return;
    const Quad quad = mapBox(transform, box);
    for (const QPointF& p : quad.corners)
        into.add(p);
}

}  // namespace

void LineBuilder::extendDecoration(Decoration::Kind kind, double y, double from, double to, const RunStyle& style)
{
    const QPointF start(from + y * style.obliqueTan, y);
    const QPointF end(to + y * style.obliqueTan, y);
    for (auto it = m_decorations.rbegin(); it != m_decorations.rend(); ++it)
        if (it->kind == kind && it->colour == style.colour && std::abs(it->to.y() - y) < 1e-9 &&
            std::abs(it->to.x() - start.x()) < 1e-9) {
            it->to = end;
            m_ink.add(end);
            return;
        }
    m_decorations.push_back(Decoration{kind, start, end, style.colour});
    m_ink.add(start);
    m_ink.add(end);
}

void LineBuilder::place(const TextItem& item, const RunStyle& style, double raise)
{
    const double h = style.height;
    const double before = m_penX;
    if (item.ch == U'\t' && item.fontCode < 0) {
        const double stop = kTabStops * h;
        m_penX = (std::floor(m_penX / stop + 1e-9) + 1.0) * stop;
    } else {
        const Font::Choice choice =
            item.fontCode >= 0 ? style.font->chooseAt(item.fontCode, item.ch) : style.font->choose(item.ch);
        if (!choice.glyph)
            return;
        const double y = raise + m_penY;
        const QTransform transform(h * style.widthFactor, 0.0, h * style.obliqueTan, h, m_penX + y * style.obliqueTan, y);
        if (m_keepGlyphs) {
            if (m_runs.empty() || m_runs.back().font != choice.font || !(m_runs.back().colour == style.colour))
                m_runs.push_back(GlyphRun{choice.font, {}, {}, {}, style.colour});
            GlyphRun& run = m_runs.back();
            run.text.push_back(item.ch);
            run.glyphs.push_back(PlacedGlyph{choice.glyph, transform});
        }
        addTransformedBox(m_ink, transform, choice.glyph->ink);
        m_penX += choice.glyph->advance.x() * h * style.widthFactor * style.tracking;
        m_penY += choice.glyph->advance.y() * h;
    }
    if (item.overline)
        extendDecoration(Decoration::Overline, raise + kOverlineHeight * h, before, m_penX, style);
    if (item.underline)
        extendDecoration(Decoration::Underline, raise + kUnderlineDepth * h, before, m_penX, style);
    if (item.strike)
        extendDecoration(Decoration::Strike, raise + kStrikeHeight * h, before, m_penX, style);
}

void LineBuilder::append(const std::vector<TextItem>& items, const RunStyle& style, double raise)
{
    for (const TextItem& item : items)
        place(item, style, raise);
}

void LineBuilder::appendStack(const std::vector<TextItem>& upper, const std::vector<TextItem>& lower,
                              MTextFragment::Stack kind, const RunStyle& style, double raise)
{
    RunStyle part = style;
    part.height = style.height * kStackScale;
    auto widthOf = [&](const std::vector<TextItem>& items) {
        LineBuilder measure(false);
        measure.append(items, part);
        return measure.inkRight();
    };
    const double upperWidth = widthOf(upper);
    const double lowerWidth = widthOf(lower);
    const double h = style.height;
    const double middle = raise + h / 2.0;
    const double start = m_penX;
    const double savedPenY = m_penY;

    if (kind == MTextFragment::Diagonal) {
        const double slant = 0.3 * h;
        m_penY = 0.0;
        append(upper, part, middle - 0.2 * h);
        const double slashFrom = start + upperWidth + 0.05 * h;
        m_decorations.push_back(Decoration{Decoration::FractionBar, QPointF(slashFrom, raise - 0.1 * h),
                                           QPointF(slashFrom + slant, raise + 1.1 * h), style.colour});
        m_ink.add(m_decorations.back().from);
        m_ink.add(m_decorations.back().to);
        m_penX = slashFrom + slant + 0.05 * h;
        m_penY = 0.0;
        append(lower, part, raise - 0.1 * h);
    } else {
        const double width = std::max(upperWidth, lowerWidth);
        const bool centred = kind == MTextFragment::Horizontal;
        m_penX = start + (centred ? (width - upperWidth) / 2.0 : 0.0);
        m_penY = 0.0;
        append(upper, part, middle + kStackGap * h);
        m_penX = start + (centred ? (width - lowerWidth) / 2.0 : 0.0);
        m_penY = 0.0;
        append(lower, part, middle - kStackGap * h - part.height);
        if (centred) {
            m_decorations.push_back(Decoration{Decoration::FractionBar, QPointF(start + middle * style.obliqueTan, middle),
                                               QPointF(start + width + middle * style.obliqueTan, middle), style.colour});
            m_ink.add(m_decorations.back().from);
            m_ink.add(m_decorations.back().to);
        }
        m_penX = start + width;
    }
    m_penY = savedPenY;
}

TextLayout LineBuilder::take(const QTransform& toDrawing)
{
    TextLayout layout;
    for (GlyphRun& run : m_runs) {
        Box box;
        for (PlacedGlyph& placed : run.glyphs) {
            addTransformedBox(box, placed.transform, placed.glyph->ink);
            placed.transform *= toDrawing;
        }
        run.box = mapBox(toDrawing, box);
        layout.runs.push_back(std::move(run));
    }
    for (Decoration& line : m_decorations) {
        line.from = toDrawing.map(line.from);
        line.to = toDrawing.map(line.to);
        layout.decorations.push_back(line);
    }
    layout.box = mapBox(toDrawing, m_ink);
    *this = LineBuilder(m_keepGlyphs);
    return layout;
}

}  // namespace wb::render
