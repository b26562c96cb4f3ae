#include "workbench/gui/TextGraphics.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/Cp1251.h"
#include "workbench/editor/TextBoxEstimate.h"

namespace wb::gui {
namespace {

constexpr int BACKWARDS = 2;
constexpr int UPSIDE_DOWN = 4;
constexpr int INVISIBLE_ATTRIBUTE = 1;

// The map from a text line's own space onto the estimated box b0 b1 b2 b3 (counter-clockwise from
// the start of the baseline), whose sides are `width` along and `height` up.
Affine2 boxPlacement(const std::vector<Vec2>& box, double width, double height)
{
    const Vec2 along = (box[1] - box[0]) * (1.0 / width);
    const Vec2 up = (box[3] - box[0]) * (1.0 / height);
    return {along.x, up.x, along.y, up.y, box[0].x, box[0].y};
}

void addSingleLine(EntityGraphics& out, const AcDbText& text, const std::string& shown, double fallbackHeight,
                   const Affine2& toWorld)
{
    const std::vector<Vec2> box = editor::estimateTextBox(text, shown, fallbackHeight);
    if (box.size() != 4)
        return;
    const double height = text.height() > 0.0 ? text.height() : fallbackHeight;
    const double width = editor::length(box[1] - box[0]);
    if (!(width > 0.0) || !(height > 0.0))
        return;
    Affine2 own;
    const int generation = db::Access::generation(text);
    if (generation & BACKWARDS)
        own = own.then({-1.0, 0.0, 0.0, 1.0, width, 0.0});
    if (generation & UPSIDE_DOWN)
        own = own.then({1.0, 0.0, 0.0, -1.0, 0.0, height});
    out.texts.push_back({shownText(shown), own.then(boxPlacement(box, width, height)).then(toWorld), width, height});
    out.grips.push_back(toWorld.apply({text.position().x, text.position().y}));
}

void addMText(EntityGraphics& out, const AcDbMText& mtext, double fallbackHeight, const Affine2& toWorld)
{
    const std::vector<Vec2> box = editor::estimateMTextBox(mtext, fallbackHeight);
    if (box.size() != 4)
        return;
    const double h = mtext.textHeight() > 0.0 ? mtext.textHeight() : fallbackHeight;
    const double boxWidth = editor::length(box[1] - box[0]), boxHeight = editor::length(box[3] - box[0]);
    if (!(boxWidth > 0.0) || !(boxHeight > 0.0))
        return;
    const Affine2 toBox = boxPlacement(box, boxWidth, boxHeight).then(toWorld);
    const int column = (std::clamp(db::Access::attachment(mtext), 1, 9) - 1) % 3;
    const std::vector<QString> lines = plainMTextLines(db::Access::contents(mtext));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double width = std::min(boxWidth, editor::CHARACTER_WIDTH * h * lines[i].size());
        if (!(width > 0.0))
            continue;
        const double x = (boxWidth - width) * column / 2.0;
        const double y = boxHeight - h - static_cast<double>(i) * h * editor::LINE_SPACING;
        out.texts.push_back({lines[i], Affine2::translation({x, y}).then(toBox), width, h});
    }
    out.grips.push_back(toWorld.apply({mtext.location().x, mtext.location().y}));
}

QChar specialCharacter(char code)
{
    switch (code) {
    case 'd': return QChar(0x00B0);
    case 'p': return QChar(0x00B1);
    case 'c': return QChar(0x2300);
    case '%': return QChar('%');
    default: return {};
    }
}

}  // namespace

QString shownText(const std::string& utf8)
{
    QString out;
    std::size_t plainFrom = 0;
    const auto flushPlain = [&](std::size_t to) { out += QString::fromUtf8(utf8.data() + plainFrom, to - plainFrom); };
    for (std::size_t i = 0; i + 2 < utf8.size();) {
        if (utf8.compare(i, 2, "%%") != 0) {
            ++i;
            continue;
        }
        flushPlain(i);
        const char code = static_cast<char>(std::tolower(static_cast<unsigned char>(utf8[i + 2])));
        if (std::isdigit(static_cast<unsigned char>(code))) {
            std::size_t end = i + 2;
            int number = 0;
            while (end < utf8.size() && end < i + 5 && std::isdigit(static_cast<unsigned char>(utf8[end])))
                number = number * 10 + (utf8[end++] - '0');
            // %%nnn is a character of the drawing's own code page.
            if (number > 0 && number < 256)
                out += QString::fromStdString(db::cp1251ToUtf8(std::string(1, static_cast<char>(number))));
            i = end;
        } else {
            if (const QChar c = specialCharacter(code); !c.isNull())
                out += c;
            i += 3;  // %%o and %%u switch over- and underlining, which plain text does not show
        }
        plainFrom = i;
    }
    flushPlain(utf8.size());
    return out;
}

std::vector<QString> plainMTextLines(const std::string& utf8)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '{' || c == '}')
            continue;
        if (c == '\n') {
            lines.emplace_back();
            continue;
        }
        if (c != '\\' || i + 1 >= utf8.size()) {
            lines.back() += c;
            continue;
        }
        const char code = utf8[++i];
        if (code == 'P') {
            lines.emplace_back();
        } else if (code == '\\' || code == '{' || code == '}') {
            lines.back() += code;
        } else if (code == '~') {
            lines.back() += ' ';
        } else if (std::strchr("LlOoKk", code) == nullptr) {
            // Codes with an argument run to their semicolon (\f…; \H…; \S…;); a stacked fraction
            // shows its two parts side by side.
            const std::size_t end = utf8.find(';', i);
            if (code == 'S' && end != std::string::npos) {
                std::string stacked = utf8.substr(i + 1, end - i - 1);
                for (char& s : stacked)
                    if (s == '^' || s == '#')
                        s = '/';
                lines.back() += stacked;
            }
            i = end == std::string::npos ? utf8.size() : end;
        }
    }
    std::vector<QString> out;
    out.reserve(lines.size());
    for (const std::string& line : lines)
        out.push_back(QString::fromUtf8(line));
    return out;
}

bool addTextGraphics(EntityGraphics& out, const AcDbEntity& entity, bool inBlockDefinition, double fallbackHeight,
                     const Affine2& toWorld)
{
    if (const auto* attdef = AcDbAttributeDefinition::cast(&entity)) {
        if (!inBlockDefinition)
            addSingleLine(out, *attdef, db::Access::tag(*attdef), fallbackHeight, toWorld);
        else if (attdef->isConstant())
            addSingleLine(out, *attdef, db::Access::text(*attdef), fallbackHeight, toWorld);
        return true;
    }
    if (const auto* attribute = AcDbAttribute::cast(&entity)) {
        if (!(db::Access::flags(*attribute) & INVISIBLE_ATTRIBUTE))
            addSingleLine(out, *attribute, db::Access::text(*attribute), fallbackHeight, toWorld);
        return true;
    }
    if (const auto* text = AcDbText::cast(&entity)) {
        addSingleLine(out, *text, db::Access::text(*text), fallbackHeight, toWorld);
        return true;
    }
    if (const auto* mtext = AcDbMText::cast(&entity)) {
        addMText(out, *mtext, fallbackHeight, toWorld);
        return true;
    }
    return false;
}

}  // namespace wb::gui
