#include "workbench/platform/X11Keyboard.h"

#include "workbench/platform/XkbLayouts.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace wb::platform {
namespace {

class X11Keyboard final : public KeyboardBackend {
public:
    explicit X11Keyboard(Display* display) : m_display(display) {}
    ~X11Keyboard() override { XCloseDisplay(m_display); }
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    LockKeyState lockKey(LockKey key) override
    {
        const KeySym symbol = key == LockKey::CapsLock ? XK_Caps_Lock : XK_Num_Lock;
        const unsigned mask = key == LockKey::CapsLock ? LockMask : XkbKeysymToModifiers(m_display, symbol);
        XkbStateRec state{};
        XkbGetState(m_display, XkbUseCoreKbd, &state);
        char keys[32] = {};
        XQueryKeymap(m_display, keys);
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        const bool held = code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
        return LockKeyState{mask != 0 && (state.locked_mods & mask) != 0, held};
    }

    std::vector<LayoutId> layouts() override
    {
        const std::vector<LayoutId> groups = groupLayouts();
        const std::size_t active = activeGroup(groups.size());
        std::vector<LayoutId> fromActive;
        for (std::size_t i = 0; i < groups.size(); ++i)
            fromActive.push_back(groups[(active + i) % groups.size()]);
        return fromActive;
    }

    LayoutId activeLayout() override
    {
        const std::vector<LayoutId> groups = groupLayouts();
        return groups[activeGroup(groups.size())];
    }

    // The order always starts at the active group, so the layout moves to the front either way.
    bool activateLayout(LayoutId layout, bool) override
    {
        const std::vector<LayoutId> groups = groupLayouts();
        const std::size_t active = activeGroup(groups.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const std::size_t group = (active + i) % groups.size();
            if (groups[group] == layout) {
                XkbLockGroup(m_display, XkbUseCoreKbd, static_cast<unsigned>(group));
                XSync(m_display, False);
                return true;
            }
        }
        return false;
    }

private:
    // The layout of each group, at least one.
    std::vector<LayoutId> groupLayouts()
    {
        std::vector<LayoutId> ids;
        if (XkbDescPtr keyboard = XkbAllocKeyboard()) {
            keyboard->device_spec = XkbUseCoreKbd;
            if (XkbGetNames(m_display, XkbSymbolsNameMask, keyboard) == Success && keyboard->names &&
                keyboard->names->symbols != None) {
                if (char* symbols = XGetAtomName(m_display, keyboard->names->symbols)) {
                    for (const std::string& layout : layoutsFromXkbSymbols(symbols))
                        ids.push_back(layoutIdForXkbLayout(layout));
                    XFree(symbols);
                }
            }
            XkbFreeKeyboard(keyboard, 0, True);
        }
        if (ids.empty())
            ids.push_back(layoutIdForXkbLayout(""));
        return ids;
    }

    std::size_t activeGroup(std::size_t groupCount)
    {
        XkbStateRec state{};
        XkbGetState(m_display, XkbUseCoreKbd, &state);
        return state.group < groupCount ? state.group : 0;
    }

    Display* m_display;
};

}  // namespace

std::unique_ptr<KeyboardBackend> openX11Keyboard(const char* displayName)
{
    int event = 0, error = 0, reason = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    Display* display = XkbOpenDisplay(displayName, &event, &error, &major, &minor, &reason);
    if (!display)
        return nullptr;
    return std::make_unique<X11Keyboard>(display);
}

}  // namespace wb::platform
