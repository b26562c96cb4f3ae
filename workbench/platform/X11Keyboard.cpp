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

    // The active group first, then the one used before it, then the others from the active on:
    // the second entry is the layout used last, so switching to it twice comes back.
    std::vector<LayoutId> layouts() override
    {
        const std::vector<LayoutId> groups = groupLayouts();
        const std::size_t active = activeGroup(groups.size());
        noteActive(active);
        std::vector<LayoutId> order{groups[active]};
        const bool hasPrevious = m_previous < groups.size() && m_previous != active;
        if (hasPrevious)
            order.push_back(groups[m_previous]);
        for (std::size_t i = 1; i < groups.size(); ++i) {
            const std::size_t group = (active + i) % groups.size();
            if (!hasPrevious || group != m_previous)
                order.push_back(groups[group]);
        }
        return order;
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
                noteActive(active);
                XkbLockGroup(m_display, XkbUseCoreKbd, static_cast<unsigned>(group));
                XSync(m_display, False);
                noteActive(group);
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

    // Remembers the group active before the current one, also when the user switched groups
    // outside the program (seen the next time the groups are asked for).
    void noteActive(std::size_t group)
    {
        if (m_lastActive != kNoGroup && m_lastActive != group)
            m_previous = m_lastActive;
        m_lastActive = group;
    }

    static constexpr std::size_t kNoGroup = static_cast<std::size_t>(-1);
    Display* m_display;
    std::size_t m_lastActive = kNoGroup;
    std::size_t m_previous = kNoGroup;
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
