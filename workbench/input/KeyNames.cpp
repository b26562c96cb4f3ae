/*
 * Parses a key chord such as "Ctrl+Shift+F5" by splitting it at '+': the last part must name a key
 * and the parts before it must be modifiers. One unknown part makes the whole chord fail, so a
 * misspelt modifier is not silently dropped.
 */
#include "workbench/input/KeyNames.h"

#include <QString>
#include <QStringList>
#include <map>

namespace wb::input {
namespace {

const std::map<QString, Qt::Key>& namedKeys()
{
    static const std::map<QString, Qt::Key> keys = {
        {"enter", Qt::Key_Return},      {"return", Qt::Key_Return},     {"escape", Qt::Key_Escape},
        {"esc", Qt::Key_Escape},        {"tab", Qt::Key_Tab},           {"backspace", Qt::Key_Backspace},
        {"delete", Qt::Key_Delete},     {"del", Qt::Key_Delete},        {"insert", Qt::Key_Insert},
        {"space", Qt::Key_Space},       {"left", Qt::Key_Left},         {"right", Qt::Key_Right},
        {"up", Qt::Key_Up},             {"down", Qt::Key_Down},         {"home", Qt::Key_Home},
        {"end", Qt::Key_End},           {"pageup", Qt::Key_PageUp},     {"pagedown", Qt::Key_PageDown},
    };
    return keys;
}

std::optional<Qt::Key> keyNamed(const QString& name)
{
    const QString lower = name.toLower();
    if (const auto it = namedKeys().find(lower); it != namedKeys().end())
        return it->second;
    // The length test leaves a lone "f" to the single letter rule below. Qt numbers its function
    // keys consecutively, so "F5" gives Qt::Key_F1 + 4, while "f13" is turned down.
    if (lower.size() >= 2 && lower.size() <= 3 && lower.startsWith('f')) {
        bool ok = false;
        const int n = lower.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 12)
            return static_cast<Qt::Key>(Qt::Key_F1 + n - 1);
    }
    // Qt's codes for letters and digits are their upper case ASCII codes, so "a" becomes 0x41,
    // Qt::Key_A. The bound of 128 keeps out other alphabets, for which this shortcut is not meant.
    if (name.size() == 1 && name[0].isLetterOrNumber() && name[0].unicode() < 128)
        return static_cast<Qt::Key>(name[0].toUpper().unicode());
    return std::nullopt;
}

}  // namespace

std::optional<KeyPress> parseKey(const std::string& keys)
{
    // split() keeps empty parts, so there is a last part even for an empty string. "Ctrl+" ends in
    // an empty part, which names no key and is refused.
    const QStringList parts = QString::fromStdString(keys).split('+');
    Qt::KeyboardModifiers modifiers;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QString m = parts[i].toLower();
        if (m == "shift")
            modifiers |= Qt::ShiftModifier;
        else if (m == "ctrl" || m == "control")
            modifiers |= Qt::ControlModifier;
        else if (m == "alt")
            modifiers |= Qt::AltModifier;
        else
            return std::nullopt;
    }
    const auto key = keyNamed(parts.last());
    if (!key)
        return std::nullopt;
    return KeyPress{*key, modifiers};
}

}  // namespace wb::input
