#include "recording_painter.h"

void RecordingPainter::glyphRun(const wb::render::GlyphRun& run)
{
    RecordedRun recorded{run.font ? run.font->name() : std::string(), run.text, run.box, wb::render::strokesOf(run), {}};
    for (const auto& placed : run.glyphs)
        recorded.glyphTransforms.push_back(placed.transform);
    runs.push_back(std::move(recorded));
}

std::u32string RecordingPainter::text() const
{
    std::u32string all;
    for (const RecordedRun& run : runs)
        all += run.text;
    return all;
}

std::vector<wb::render::Decoration> RecordingPainter::linesOf(wb::render::Decoration::Kind kind) const
{
    std::vector<wb::render::Decoration> found;
    for (const auto& line : lines)
        if (line.kind == kind)
            found.push_back(line);
    return found;
}

RecordingPainter record(const wb::render::TextLayout& layout)
{
    RecordingPainter painter;
    wb::render::paintText(layout, painter);
    return painter;
}
