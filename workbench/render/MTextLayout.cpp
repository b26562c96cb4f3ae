#include "workbench/render/MTextLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "workbench/render/LineBuilder.h"

namespace wb::render {

namespace {

constexpr double kLineSpacing = 5.0 / 3.0;  // baseline to baseline, in heights of the lower line

// A piece of a line that is never broken: a word with the spaces after it, or a stack.
struct Piece {
    struct Part {
        const MTextFragment* fragment;
        std::vector<TextItem> items;  // for a stack: unused, the fragment holds the parts
    };
    std::vector<Part> parts;
    double width = 0.0;         // without the trailing spaces
    double widthSpaces = 0.0;   // with them
    double height = 0.0;        // tallest text in it
};

struct Line {
    std::vector<const Piece*> pieces;
    double width = 0.0;
    double height = 0.0;
    double descent = 0.0;
    MTextParagraph::Alignment alignment = MTextParagraph::ByAttachment;
};

class Layouter {
public:
    Layouter(const MTextFrame& frame, const FontOfFormat& fontOf) : m_frame(frame), m_fontOf(fontOf) {}

    TextLayout run(const MTextDocument& document)
    {
        for (const MTextParagraph& paragraph : document)
            breakParagraph(paragraph);
        return place();
    }

private:
    RunStyle styleOf(const SpanFormat& format) const
    {
        RunStyle style;
        style.font = &m_fontOf(format);
        style.height = format.height;
        style.widthFactor = format.widthFactor;
        style.obliqueTan = std::tan(format.obliqueDegrees * std::numbers::pi / 180.0);
        style.tracking = format.tracking;
        style.colour = format.aci == 256 && !format.rgb ? m_frame.colour : Colour{format.aci, format.rgb};
        return style;
    }

    // Lays a piece out on `line` with its baseline raised by `raise`, given the line's height.
    void appendPiece(LineBuilder& line, const Piece& piece, double lineHeight) const
    {
        for (const Piece::Part& part : piece.parts) {
            const SpanFormat& format = part.fragment->format;
            const RunStyle style = styleOf(format);
            const double spare = lineHeight - format.height;
            const double raise = format.lineAlignment == 1 ? spare / 2.0 : format.lineAlignment == 2 ? spare : 0.0;
            if (part.fragment->stack != MTextFragment::None)
                line.appendStack(part.fragment->items, part.fragment->lower, part.fragment->stack, style, raise);
            else
                line.append(part.items, style, raise);
        }
    }

    void measure(Piece& piece) const
    {
        LineBuilder line;
        // The width without trailing spaces decides wrapping; the spaces still take room.
        Piece trimmed = piece;
        while (!trimmed.parts.empty()) {
            auto& items = trimmed.parts.back().items;
            while (!items.empty() && items.back().ch == U' ')
                items.pop_back();
            if (!items.empty() || trimmed.parts.back().fragment->stack != MTextFragment::None)
                break;
            trimmed.parts.pop_back();
        }
        appendPiece(line, trimmed, 0.0);
        piece.width = line.inkRight();
        appendPiece(line = LineBuilder(), piece, 0.0);
        piece.widthSpaces = line.penX();
        for (const Piece::Part& part : piece.parts)
            piece.height = std::max(piece.height, part.fragment->format.height);
    }

    void breakParagraph(const MTextParagraph& paragraph)
    {
        std::vector<Piece>& pieces = m_pieces.emplace_back();
        Piece current;
        auto finish = [&] {
            if (current.parts.empty())
                return;
            measure(current);
            pieces.push_back(std::move(current));
            current = Piece();
        };
        bool afterSpace = false;  // a word ends where a space is followed by something else
        for (const MTextFragment& fragment : paragraph.fragments) {
            if (fragment.stack != MTextFragment::None) {
                if (afterSpace)
                    finish();
                afterSpace = false;
                current.parts.push_back({&fragment, {}});
                continue;
            }
            for (const TextItem& item : fragment.items) {
                const bool space = item.ch == U' ';
                if (afterSpace && !space) {
                    finish();
                    afterSpace = false;
                }
                if (current.parts.empty() || current.parts.back().fragment != &fragment)
                    current.parts.push_back({&fragment, {}});
                current.parts.back().items.push_back(item);
                afterSpace = afterSpace || space;
            }
        }
        finish();

        Line line;
        line.alignment = paragraph.alignment;
        for (const Piece& piece : pieces) {
            const bool overflows = m_frame.width > 0.0 && !line.pieces.empty() && line.width + piece.width > m_frame.width;
            if (overflows) {
                m_lines.push_back(line);
                line = Line();
                line.alignment = paragraph.alignment;
            }
            line.pieces.push_back(&piece);
            line.width += piece.widthSpaces;
        }
        if (line.pieces.empty())
            line.height = paragraph.fragments.empty() ? baseHeight() : paragraph.fragments.front().format.height;
        m_lines.push_back(line);
    }

    double baseHeight() const { return m_frame.height; }

    TextLayout place()
    {
        // Heights and widths of the lines as they will be drawn.
        double boxWidth = m_frame.width;
        for (Line& line : m_lines) {
            for (const Piece* piece : line.pieces)
                line.height = std::max(line.height, piece->height);
            if (line.height <= 0.0)
                line.height = baseHeight();
            line.width = 0.0;
            for (std::size_t k = 0; k < line.pieces.size(); ++k)
                line.width += k + 1 < line.pieces.size() ? line.pieces[k]->widthSpaces : line.pieces[k]->width;
            boxWidth = std::max(boxWidth, line.width);
        }

        const int column = (std::clamp(m_frame.attachment, 1, 9) - 1) % 3;
        const int row = (std::clamp(m_frame.attachment, 1, 9) - 1) / 3;
        TextLayout layout;
        std::vector<std::pair<LineBuilder, QPointF>> placedLines;
        double baseline = 0.0;
        double bottom = 0.0;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const Line& line = m_lines[i];
            baseline -= i == 0 ? line.height : kLineSpacing * m_frame.lineSpacingFactor * line.height;
            LineBuilder builder;
            for (const Piece* piece : line.pieces)
                appendPiece(builder, *piece, line.height);
            const Font& font = line.pieces.empty() ? m_fontOf(SpanFormat{})
                                                   : m_fontOf(line.pieces.front()->parts.front().fragment->format);
            bottom = baseline - font.descent() * line.height;
            int align = column;
            if (line.alignment == MTextParagraph::Left)
                align = 0;
            else if (line.alignment == MTextParagraph::Centre)
                align = 1;
            else if (line.alignment == MTextParagraph::Right)
                align = 2;
            const double x = align * (boxWidth - line.width) / 2.0;
            placedLines.emplace_back(std::move(builder), QPointF(x, baseline));
        }

        const double boxHeight = -bottom;
        QTransform frameToDrawing;
        frameToDrawing.translate(m_frame.location.x(), m_frame.location.y());
        frameToDrawing.rotateRadians(m_frame.rotation);
        frameToDrawing.translate(-column * boxWidth / 2.0, row * boxHeight / 2.0);

        for (auto& [builder, origin] : placedLines) {
            QTransform lineToDrawing;
            lineToDrawing.translate(origin.x(), origin.y());
            TextLayout part = builder.take(lineToDrawing * frameToDrawing);
            layout.runs.insert(layout.runs.end(), std::make_move_iterator(part.runs.begin()),
                               std::make_move_iterator(part.runs.end()));
            layout.decorations.insert(layout.decorations.end(), part.decorations.begin(), part.decorations.end());
        }
        Box box;
        box.add(QPointF(0.0, 0.0));
        box.add(QPointF(boxWidth, bottom));
        layout.box = mapBox(frameToDrawing, box);
        return layout;
    }

    const MTextFrame& m_frame;
    const FontOfFormat& m_fontOf;
    std::vector<std::vector<Piece>> m_pieces;  // per paragraph; lines point into them
    std::vector<Line> m_lines;
};

}  // namespace

TextLayout layoutMText(const MTextDocument& document, const MTextFrame& frame, const FontOfFormat& fontOf)
{
    return Layouter(frame, fontOf).run(document);
}

}  // namespace wb::render
