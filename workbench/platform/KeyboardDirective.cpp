/*
 * Turns the text of a keyboard directive into calls on the test keyboard. It works in two passes:
 * each token is first parsed into Settings, then the collected settings are applied in a fixed
 * order, whatever their order in the text. An error in the first pass returns before the keyboard
 * is touched.
 */
#include "workbench/platform/KeyboardDirective.h"

#include "workbench/platform/KeyboardLayoutId.h"
#include "workbench/platform/ProcessKeyboard.h"

#include <algorithm>
#include <string>

namespace wb::platform {
namespace {

// An empty field means the directive did not name that setting, so the keyboard keeps what it has.
struct Settings {
    std::optional<LockKeyState> caps;
    std::optional<LockKeyState> num;
    std::optional<LayoutId> layout;
    std::optional<std::vector<LayoutId>> layouts;
};

std::optional<LockKeyState> parseLockState(std::string_view text)
{
    if (text == "on")
        return LockKeyState{true, false};
    if (text == "off")
        return LockKeyState{false, false};
    if (text == "held")
        return LockKeyState{true, true};
    return std::nullopt;
}

std::optional<std::vector<LayoutId>> parseLayoutList(std::string_view text)
{
    std::vector<LayoutId> layouts;
    while (true) {
        const std::size_t comma = text.find(',');
        const auto layout = parseLayoutId(text.substr(0, comma));
        // One bad or repeated id refuses the whole list. An empty piece is bad too, so "00000419,"
        // fails at the nothing after its comma.
        if (!layout || std::find(layouts.begin(), layouts.end(), *layout) != layouts.end())
            return std::nullopt;
        layouts.push_back(*layout);
        // Without a comma the substr above took all the remaining text, so this was the last id.
        if (comma == std::string_view::npos)
            return layouts;
        text.remove_prefix(comma + 1);
    }
}

// Reads one name=value token into `settings`; the reason when it cannot.
std::optional<std::string> readSetting(std::string_view token, Settings& settings)
{
    const std::size_t equals = token.find('=');
    const std::string_view name = token.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view{} : token.substr(equals + 1);
    if (equals != std::string_view::npos && (name == "caps" || name == "num")) {
        // A setting given twice overwrites the earlier one: "caps=on caps=off" ends as off.
        auto& slot = name == "caps" ? settings.caps : settings.num;
        slot = parseLockState(value);
        if (!slot)
            return "expected on, off or held";
    } else if (equals != std::string_view::npos && name == "layout") {
        settings.layout = parseLayoutId(value);
        if (!settings.layout)
            return "expected a layout id of eight hexadecimal digits, such as 00000419";
    } else if (equals != std::string_view::npos && name == "layouts") {
        settings.layouts = parseLayoutList(value);
        if (!settings.layouts)
            return "expected layout ids of eight hexadecimal digits separated by commas, each once";
    } else {
        // A token without "=" also ends here, even when its name is a known one.
        return "unknown setting: expected caps=, num=, layout= or layouts=";
    }
    return std::nullopt;
}

}  // namespace

std::optional<DirectiveError> applyKeyboardDirective(SettableKeyboard& keyboard, std::string_view arguments)
{
    Settings settings;
    while (true) {
        const std::size_t start = arguments.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos)
            break;
        arguments.remove_prefix(start);
        // For the last token find_first_of gives npos, and min turns that into the remaining
        // length, which remove_prefix below needs to stay in range.
        const std::size_t end = std::min(arguments.find_first_of(" \t\r\n"), arguments.size());
        const std::string_view token = arguments.substr(0, end);
        if (auto reason = readSetting(token, settings))
            return DirectiveError{std::string(token), *reason};
        arguments.remove_prefix(end);
    }
    if (settings.caps)
        keyboard.setLockKey(LockKey::CapsLock, *settings.caps);
    if (settings.num)
        keyboard.setLockKey(LockKey::NumLock, *settings.num);
    // The list goes in before the single layout, so layout= works on the new list. With
    // "layout=00000419 layouts=00000409,00000419" the list is replaced first, then 00000419 is
    // found in it and moved to the front.
    if (settings.layouts)
        keyboard.setLayouts(*settings.layouts);
    if (settings.layout) {
        std::vector<LayoutId> layouts = keyboard.layouts();
        // activateLayout refuses a layout that is not installed, so a new one is added at the
        // front first; the others keep their order behind it.
        if (std::find(layouts.begin(), layouts.end(), *settings.layout) == layouts.end()) {
            layouts.insert(layouts.begin(), *settings.layout);
            keyboard.setLayouts(layouts);
        }
        keyboard.activateLayout(*settings.layout, true);
    }
    return std::nullopt;
}

std::optional<DirectiveError> applyKeyboardDirective(std::string_view arguments)
{
    // Only a settable keyboard passes the cast. For another backend the result is null and the
    // directive is refused with an empty token, as no single argument is at fault.
    auto* settable = dynamic_cast<SettableKeyboard*>(&processKeyboard());
    if (!settable)
        return DirectiveError{"", "@keyboard sets the test keyboard only; this session reads the display's keyboard"};
    return applyKeyboardDirective(*settable, arguments);
}

}  // namespace wb::platform
