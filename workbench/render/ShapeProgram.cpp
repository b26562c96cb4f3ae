#include "workbench/render/ShapeProgram.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "workbench/render/Bulge.h"

namespace wb::render {

namespace {

constexpr std::size_t kStackDepth = 4;
constexpr int kMaxSubshapeDepth = 8;
constexpr double kOctant = std::numbers::pi / 4.0;

// The 16 vector directions of a length-and-direction byte, at unit length on the long side.
const QPointF kDirections[16] = {{1, 0},  {1, 0.5},  {1, 1},   {0.5, 1},   {0, 1},  {-0.5, 1}, {-1, 1},  {-1, 0.5},
                                 {-1, 0}, {-1, -0.5}, {-1, -1}, {-0.5, -1}, {0, -1}, {0.5, -1}, {1, -1}, {1, -0.5}};

int signedByte(std::uint8_t b) { return b < 128 ? b : b - 256; }

class Interpreter {
public:
    explicit Interpreter(const ShxFile& font) : m_font(font) {}

    ShapeDrawing run(std::uint32_t number)
    {
        runShape(number, 0);
        finishStroke();
        return ShapeDrawing{std::move(m_strokes), m_pen, std::move(m_problem)};
    }

private:
    void note(const std::string& problem)
    {
        if (m_problem.empty())
            m_problem = problem;
    }

    // Runs one definition; false when drawing must stop altogether.
    bool runShape(std::uint32_t number, int depth)
    {
        const auto found = m_font.shapes.find(number);
        if (found == m_font.shapes.end()) {
            note("subshape " + std::to_string(number) + " does not exist");
            return true;
        }
        for (std::uint32_t active : m_active)
            if (active == number) {
                note("shape " + std::to_string(number) + " draws itself as a subshape");
                return true;
            }
        if (depth > kMaxSubshapeDepth) {
            note("subshapes nest deeper than " + std::to_string(kMaxSubshapeDepth));
            return true;
        }
        m_active.push_back(number);
        const std::string_view saved = m_bytes;
        const std::size_t savedAt = m_at;
        m_bytes = found->second;
        m_at = 0;
        bool keepGoing = true;
        while (keepGoing) {
            const auto code = next();
            if (!code) {
                note("shape " + std::to_string(number) + " ends without its closing 0");
                break;
            }
            if (*code == 0)
                break;
            keepGoing = command(*code, false, depth);
        }
        m_bytes = saved;
        m_at = savedAt;
        m_active.pop_back();
        return keepGoing;
    }

    std::optional<std::uint8_t> next()
    {
        if (m_at >= m_bytes.size())
            return std::nullopt;
        return static_cast<std::uint8_t>(m_bytes[m_at++]);
    }

    // Operand bytes; a definition cut off in the middle of a command stops the shape.
    bool operands(std::uint8_t* out, int count)
    {
        for (int i = 0; i < count; ++i) {
            const auto b = next();
            if (!b) {
                note("a command is cut off at the end of the shape");
                return false;
            }
            out[i] = *b;
        }
        return true;
    }

    // Executes (or with `skip`, only reads past) one command. False stops the drawing.
    bool command(std::uint8_t code, bool skip, int depth)
    {
        const int length = code >> 4;
        if (length != 0) {
            if (!skip)
                moveBy(kDirections[code & 0x0F] * (length * m_scale));
            return true;
        }
        std::uint8_t op[6] = {};
        switch (code) {
        case 1:
            if (!skip)
                m_penDown = true;
            return true;
        case 2:
            if (!skip) {
                m_penDown = false;
                finishStroke();
            }
            return true;
        case 3:
        case 4:
            if (!operands(op, 1))
                return false;
            if (!skip && op[0] == 0)
                note("scale factor 0 ignored");
            else if (!skip)
                m_scale = code == 3 ? m_scale / op[0] : m_scale * op[0];
            return true;
        case 5:
            if (skip)
                return true;
            if (m_stack.size() == kStackDepth) {
                note("the position stack overflows (more than 4 pushes)");
                return false;
            }
            m_stack.push_back(m_pen);
            return true;
        case 6:
            if (skip)
                return true;
            if (m_stack.empty()) {
                note("the position stack underflows (a pop without a push)");
                return true;
            }
            finishStroke();
            m_pen = m_stack.back();
            m_stack.pop_back();
            return true;
        case 7:
            return subshape(skip, depth);
        case 8:
            if (!operands(op, 2))
                return false;
            if (!skip)
                moveBy(QPointF(signedByte(op[0]), signedByte(op[1])) * m_scale);
            return true;
        case 9:
            while (true) {
                if (!operands(op, 2))
                    return false;
                if (op[0] == 0 && op[1] == 0)
                    return true;
                if (!skip)
                    moveBy(QPointF(signedByte(op[0]), signedByte(op[1])) * m_scale);
            }
        case 10:
            if (!operands(op, 2))
                return false;
            if (!skip)
                octantArc(op[0] * m_scale, op[1]);
            return true;
        case 11:
            if (!operands(op, 5))
                return false;
            if (!skip)
                fractionalArc((op[2] * 256 + op[3]) * m_scale, op[4], op[0] * kOctant / 256.0, op[1] * kOctant / 256.0);
            return true;
        case 12:
            if (!operands(op, 3))
                return false;
            if (!skip)
                bulgeArc(op[0], op[1], op[2]);
            return true;
        case 13:
            while (true) {
                if (!operands(op, 2))
                    return false;
                if (op[0] == 0 && op[1] == 0)
                    return true;
                if (!operands(op + 2, 1))
                    return false;
                if (!skip)
                    bulgeArc(op[0], op[1], op[2]);
            }
        case 14: {
            // Horizontal text: the next command belongs to vertical text only.
            const auto skipped = next();
            if (!skipped) {
                note("code 14 at the end of the shape");
                return false;
            }
            return command(*skipped, true, depth);
        }
        default:
            if (!skip)
                note("unknown command " + std::to_string(code));
            return true;
        }
    }

    bool subshape(bool skip, int depth)
    {
        std::uint8_t op[2] = {};
        std::uint32_t number = 0;
        if (m_font.kind == ShxKind::Unifont) {
            if (!operands(op, 2))
                return false;
            number = op[0] << 8 | op[1];
        } else {
            if (!operands(op, 1))
                return false;
            number = op[0];
            if (number == 0 && m_font.kind == ShxKind::Bigfont) {
                if (!operands(op, 2))
                    return false;
                number = op[0] << 8 | op[1];
            }
        }
        if (skip)
            return true;
        return runShape(number, depth + 1);
    }

    void moveBy(const QPointF& delta)
    {
        const QPointF to = m_pen + delta;
        if (m_penDown)
            lineTo(to);
        m_pen = to;
    }

    void lineTo(const QPointF& to)
    {
        if (m_stroke.empty())
            m_stroke.push_back(m_pen);
        m_stroke.push_back(to);
    }

    void finishStroke()
    {
        if (m_stroke.size() > 1)
            m_strokes.push_back(std::move(m_stroke));
        m_stroke.clear();
    }

    // The (-)0SC byte of an arc: S the octant the arc starts on, C how many octants it spans
    // (0 for all eight); written negative for a clockwise arc.
    struct Octants {
        bool clockwise;
        int start;
        int count;
    };
    static Octants octantsOf(std::uint8_t byte)
    {
        const int value = signedByte(byte);
        const int magnitude = value < 0 ? -value : value;
        const int count = magnitude & 0x07;
        return {value < 0, (magnitude >> 4) & 0x07, count == 0 ? 8 : count};
    }

    void octantArc(double radius, std::uint8_t sc)
    {
        const Octants octants = octantsOf(sc);
        sweep(radius, octants, 0.0, octants.count * kOctant);
    }

    // An arc whose ends lie `startOffset` past the first octant boundary and `endOffset` past
    // the boundary of the last octant it reaches (C counts the octants touched).
    void fractionalArc(double radius, std::uint8_t sc, double startOffset, double endOffset)
    {
        const Octants octants = octantsOf(sc);
        sweep(radius, octants, startOffset, (octants.count - 1) * kOctant + endOffset - startOffset);
    }

    void sweep(double radius, const Octants& octants, double startOffset, double span)
    {
        const double direction = octants.clockwise ? -1.0 : 1.0;
        const double start = octants.start * kOctant + direction * startOffset;
        const QPointF centre = m_pen - QPointF(std::cos(start), std::sin(start)) * radius;
        const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(span) / (std::numbers::pi / 16))));
        for (int i = 1; i <= steps; ++i) {
            const double a = start + direction * span * i / steps;
            const QPointF to = centre + QPointF(std::cos(a), std::sin(a)) * radius;
            if (m_penDown)
                lineTo(to);
            m_pen = to;
        }
    }

    void bulgeArc(std::uint8_t dx, std::uint8_t dy, std::uint8_t bulge)
    {
        const QPointF to = m_pen + QPointF(signedByte(dx), signedByte(dy)) * m_scale;
        if (m_penDown)
            for (const QPointF& p : arcPoints(m_pen, to, signedByte(bulge) / 127.0))
                lineTo(p);
        m_pen = to;
    }

    const ShxFile& m_font;
    std::string_view m_bytes;
    std::size_t m_at = 0;
    std::vector<std::uint32_t> m_active;
    QPointF m_pen;
    bool m_penDown = true;
    double m_scale = 1.0;
    std::vector<QPointF> m_stack;
    Stroke m_stroke;
    std::vector<Stroke> m_strokes;
    std::string m_problem;
};

}  // namespace

std::optional<ShapeDrawing> drawShape(const ShxFile& font, std::uint32_t number)
{
    if (!font.shapes.count(number))
        return std::nullopt;
    return Interpreter(font).run(number);
}

}  // namespace wb::render
