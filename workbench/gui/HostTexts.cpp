#include "workbench/gui/HostTexts.h"

#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace wb::gui {
namespace {

// The editor's texts, a value in place of each %N. A prompt that runs over two lines is two
// texts.
const char* const TEXTS[] = {
    QT_TRANSLATE_NOOP("HostTexts", "Command: "),
    QT_TRANSLATE_NOOP("HostTexts", "Command: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Unknown command \"%1\".  Press F1 for help."),
    QT_TRANSLATE_NOOP("HostTexts", "*Cancel*"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify first point: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify next point or [Undo]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify next point or [Close/Undo]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "All segments already undone."),
    QT_TRANSLATE_NOOP("HostTexts", "Select objects: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "%1 found"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify opposite corner: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify base point: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify second point or <use first point as displacement>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Current text style:  \"%1\"  Text height:  %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify start point of text or [Style]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify height <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify height of text <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify rotation angle of text <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter text: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot find text style \"%1\"."),
    QT_TRANSLATE_NOOP("HostTexts", "Specify corner of window, enter a scale factor (nX or nXP), or"),
    QT_TRANSLATE_NOOP("HostTexts", "[All/Center/Extents/Previous/Window] <real time>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify first corner: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify center point: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter magnification or height <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "No previous view saved."),
    QT_TRANSLATE_NOOP("HostTexts", "Regenerating model."),
    QT_TRANSLATE_NOOP("HostTexts", "Regenerating layout."),
    QT_TRANSLATE_NOOP("HostTexts", "Invalid point."),
    QT_TRANSLATE_NOOP("HostTexts", "Requires a point."),
    QT_TRANSLATE_NOOP("HostTexts", "Requires numeric value."),
    QT_TRANSLATE_NOOP("HostTexts", "Requires a positive number."),
    QT_TRANSLATE_NOOP("HostTexts", "Value must be positive and nonzero."),
    QT_TRANSLATE_NOOP("HostTexts", "Invalid option keyword."),
    QT_TRANSLATE_NOOP("HostTexts", "Point or option keyword required."),
    QT_TRANSLATE_NOOP("HostTexts", "Specify new origin point <0,0,0>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter an option [Origin/World] <World>: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter new value for %1 <%2>: %3"),
    QT_TRANSLATE_NOOP("HostTexts", "Unknown variable name."),
    QT_TRANSLATE_NOOP("HostTexts", "Nothing to redo"),
    QT_TRANSLATE_NOOP("HostTexts", "Everything has been undone"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter style name <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Enter name of text style <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify font file <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "Specify width factor <%1>: %2"),
    QT_TRANSLATE_NOOP("HostTexts", "\"%1\" is now the current text style."),
    QT_TRANSLATE_NOOP("HostTexts", "Enter an option [?/ON/OFF/LOck/Unlock]: %1"),
    QT_TRANSLATE_NOOP("HostTexts", "Cannot find layer \"%1\"."),
    QT_TRANSLATE_NOOP("HostTexts", "<Ortho on>"),
    QT_TRANSLATE_NOOP("HostTexts", "<Ortho off>"),
    QT_TRANSLATE_NOOP("HostTexts", "Model space is empty; layouts: %1."),
    QT_TRANSLATE_NOOP("HostTexts", "Model space is empty; blocks: %1."),
};

struct Pattern {
    const char* source;
    QRegularExpression match;
};

// Each text as an expression: the words exactly, any value in place of each %N.
const std::vector<Pattern>& patterns()
{
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> out;
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        for (const char* source : TEXTS) {
            const QString text = QString::fromUtf8(source);
            QString expression = QStringLiteral("^");
            qsizetype at = 0;
            for (auto m = placeholder.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch found = m.next();
                expression += QRegularExpression::escape(text.mid(at, found.capturedStart() - at)) + QStringLiteral("(.*?)");
                at = found.capturedEnd();
            }
            expression += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
            out.push_back({source, QRegularExpression(expression)});
        }
        return out;
    }();
    return all;
}

QString translateLine(const QString& line)
{
    if (line.isEmpty())
        return line;
    for (const Pattern& p : patterns()) {
        const QRegularExpressionMatch found = p.match.match(line);
        if (!found.hasMatch())
            continue;
        QString translated = HostTexts::tr(p.source);
        if (translated == QString::fromUtf8(p.source))
            return line;
        // All values at once: a value that holds "%1" itself is not substituted again.
        switch (found.lastCapturedIndex()) {
        case 0: return translated;
        case 1: return translated.arg(found.captured(1));
        case 2: return translated.arg(found.captured(1), found.captured(2));
        default: return translated.arg(found.captured(1), found.captured(2), found.captured(3));
        }
    }
    return line;
}

}  // namespace

QString HostTexts::translate(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = translateLine(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace wb::gui
