// The display's keyboard on a real X server. tests/run_on_x_server.sh --layouts us,ru starts one
// with two layouts and sets ZENDRY_X11_SERVER_STARTED, which turns a missing display into a failure.
#include "platform/winuser.h"

#include "workbench/platform/ProcessKeyboard.h"
#include "workbench/platform/SettableKeyboard.h"
#include "workbench/platform/X11Keyboard.h"

#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <string>

using namespace wb::platform;

namespace {

class X11KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const bool serverStarted = std::getenv("ZENDRY_X11_SERVER_STARTED") != nullptr;
        auto keyboard = std::getenv("DISPLAY") ? openX11Keyboard(nullptr) : nullptr;
        if (!keyboard || keyboard->layouts().size() < 2) {
            const char* why = keyboard ? "the X display has fewer than two layouts" : "no X display with XKB";
            if (serverStarted)
                FAIL() << why;
            GTEST_SKIP() << why << "; tests/run_on_x_server.sh --layouts us,ru starts a suitable one";
        }
        useKeyboard(std::move(keyboard));
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr);
    }

    void TearDown() override
    {
        if (m_display) {
            XkbLockModifiers(m_display, XkbUseCoreKbd, LockMask | numLockMask(), 0);
            XkbLockGroup(m_display, XkbUseCoreKbd, 0);
            XCloseDisplay(m_display);
        }
        useKeyboard(std::make_unique<SettableKeyboard>());
    }

    unsigned numLockMask() { return XkbKeysymToModifiers(m_display, XK_Num_Lock); }

    void lockModifiers(unsigned mask, bool on)
    {
        XkbLockModifiers(m_display, XkbUseCoreKbd, mask, on ? mask : 0);
        XSync(m_display, False);
    }

    static std::string layoutName()
    {
        char name[KL_NAMELENGTH] = {};
        GetKeyboardLayoutNameA(name);
        return name;
    }

    static BYTE keyState(int key)
    {
        BYTE state[256];
        GetKeyboardState(state);
        return state[key];
    }

    Display* m_display = nullptr;
};

TEST_F(X11KeyboardTest, TheLayoutLabelSwitchesBetweenTheTwoGroups)
{
    ASSERT_EQ(GetKeyboardLayoutList(0, nullptr), 2);
    EXPECT_EQ(layoutName(), "00000409");
    for (const char* expected : {"00000419", "00000409", "00000419"}) {
        HKL list[100];
        ASSERT_EQ(GetKeyboardLayoutList(100, list), 2);
        ASSERT_NE(ActivateKeyboardLayout(list[1], KLF_REORDER), nullptr);
        EXPECT_EQ(layoutName(), expected);
    }

    XkbLockGroup(m_display, XkbUseCoreKbd, 0);
    XSync(m_display, False);
    EXPECT_EQ(layoutName(), "00000409") << "a switch made by another client is seen at once";
}

TEST_F(X11KeyboardTest, LockedModifiersAreTheToggledLockKeys)
{
    ASSERT_NE(numLockMask(), 0u) << "the server's key map has no num lock modifier";
    lockModifiers(LockMask, true);
    lockModifiers(numLockMask(), false);
    EXPECT_EQ(keyState(VK_CAPITAL), 1);
    EXPECT_EQ(keyState(VK_NUMLOCK), 0);

    lockModifiers(LockMask, false);
    lockModifiers(numLockMask(), true);
    EXPECT_EQ(keyState(VK_CAPITAL), 0);
    EXPECT_EQ(keyState(VK_NUMLOCK), 1);
}

TEST_F(X11KeyboardTest, AHeldCapsLockKeyHidesTheIndicator)
{
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is not installed: it presses the key";
    ASSERT_EQ(std::system("xdotool keydown Caps_Lock"), 0);
    EXPECT_EQ(keyState(VK_CAPITAL), 0x81) << "pressing caps lock turns it on while the key is still down";
    ASSERT_EQ(std::system("xdotool keyup Caps_Lock"), 0);
    EXPECT_EQ(keyState(VK_CAPITAL), 0x01);
}

}  // namespace
