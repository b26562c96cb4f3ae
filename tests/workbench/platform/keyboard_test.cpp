/*
 * Exercises the Windows keyboard calls against a keyboard that lives in the process and is set up
 * by text directives. The backend installed with useKeyboard() is shared by the whole process, so
 * the fixture installs a new one before each test; set() then changes it through a directive, and
 * the results are read back through the Win32 calls. The remaining tests cover which backend a
 * platform name selects and how layout ids convert to text and to handles.
 */
#include "platform/winuser.h"

#include "workbench/platform/KeyboardDirective.h"
#include "workbench/platform/KeyboardLayoutId.h"
#include "workbench/platform/ProcessKeyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace wb::platform;

namespace {

class Keyboard : public ::testing::Test {
protected:
    // A new keyboard per test keeps lock keys and layouts from leaking between tests, and
    // LayoutSettingsCombine counts on the layouts it starts with.
    void SetUp() override { useKeyboard(std::make_unique<SettableKeyboard>()); }

    void set(std::string_view directive)
    {
        // A fatal assertion in a helper leaves only the helper, so the calling test still runs on
        // after a refused directive.
        const auto error = applyKeyboardDirective(directive);
        ASSERT_FALSE(error) << directive << ": " << error->message();
    }

    static std::string layoutName()
    {
        // KL_NAMELENGTH covers the eight hexadecimal digits and the terminating zero.
        char name[KL_NAMELENGTH];
        EXPECT_TRUE(GetKeyboardLayoutNameA(name));
        return std::string(name);
    }

    static std::vector<std::string> layoutNames()
    {
        HKL list[100];
        const int count = GetKeyboardLayoutList(100, list);
        std::vector<std::string> names;
        // A handle that maps to no layout shows up as "00000000", which parseLayoutId() refuses,
        // so it cannot pass for a real layout.
        for (int i = 0; i < count; ++i)
            names.push_back(formatLayoutId(layoutForHandle(list[i]).value_or(0)));
        return names;
    }

    // The editing panel's layout label click.
    static void clickLayoutLabel()
    {
        // Activates the second entry and, through KLF_REORDER, moves it to the front. The layout
        // that was active becomes second, so another click goes back to it. With fewer than two
        // layouts nothing happens.
        HKL list[100];
        if (GetKeyboardLayoutList(100, list) >= 2)
            ActivateKeyboardLayout(list[1], KLF_REORDER);
    }
};

TEST_F(Keyboard, LockKeyEntriesAreOneOnlyWhenToggledAndNotHeld)
{
    struct Case {
        const char* directive;
        BYTE caps, num;
    };
    // The low bit is the toggle and 0x80 means the key is down. A held key reads as toggled too,
    // hence 0x81, so comparing an entry with 1 fails while the key is held.
    const Case cases[] = {
        {"caps=off num=off", 0x00, 0x00},
        {"caps=on num=off", 0x01, 0x00},
        {"caps=held num=on", 0x81, 0x01},
        {"num=held caps=off", 0x00, 0x81},
    };
    for (const Case& c : cases) {
        set(c.directive);
        BYTE state[256];
        // The filler makes an entry the call did not write visible: 'A' must come back as 0, not
        // 0xEE.
        std::fill(std::begin(state), std::end(state), BYTE{0xEE});
        ASSERT_TRUE(GetKeyboardState(state));
        EXPECT_EQ(state[VK_CAPITAL], c.caps) << c.directive;
        EXPECT_EQ(state[VK_NUMLOCK], c.num) << c.directive;
        EXPECT_EQ(state['A'], 0) << "keys that are not tracked read as up";
    }
    EXPECT_FALSE(GetKeyboardState(nullptr));
}

TEST_F(Keyboard, ClickingTheLayoutLabelAlternatesBetweenTheTwoLayoutsUsedLast)
{
    set("layouts=00000409,00010419,00000422");
    EXPECT_EQ(layoutName(), "00000409");
    clickLayoutLabel();
    EXPECT_EQ(layoutName(), "00010419");
    // The first click turns 409, 10419, 422 into 10419, 409, 422. The next one swaps the front
    // pair back, and 422 stays third throughout.
    EXPECT_EQ(layoutNames(), (std::vector<std::string>{"00010419", "00000409", "00000422"}));
    clickLayoutLabel();
    EXPECT_EQ(layoutName(), "00000409");
    clickLayoutLabel();
    EXPECT_EQ(layoutName(), "00010419") << "the third layout is never reached by the label";
}

TEST_F(Keyboard, ActivationWithoutReorderKeepsTheOrderAndAnUnknownLayoutChangesNothing)
{
    set("layouts=00000409,00000419");
    HKL list[2];
    ASSERT_EQ(GetKeyboardLayoutList(2, list), 2);
    // Without KLF_REORDER the active layout need not be the first in the list. The call returns
    // the handle that was active before.
    const HKL previous = ActivateKeyboardLayout(list[1], 0);
    EXPECT_EQ(previous, list[0]);
    EXPECT_EQ(layoutName(), "00000419");
    EXPECT_EQ(layoutNames(), (std::vector<std::string>{"00000409", "00000419"}));

    // A valid handle whose layout is not installed, a handle for no listed layout and a null
    // handle are each refused with null, and the active layout stays.
    EXPECT_EQ(ActivateKeyboardLayout(handleForLayout(0x00000422), KLF_REORDER), nullptr);
    EXPECT_EQ(ActivateKeyboardLayout(reinterpret_cast<HKL>(0x1234), KLF_REORDER), nullptr);
    EXPECT_EQ(ActivateKeyboardLayout(nullptr, KLF_REORDER), nullptr);
    EXPECT_EQ(layoutName(), "00000419");
}

TEST_F(Keyboard, WithOneLayoutTheLabelChangesNothing)
{
    set("layouts=00000419");
    EXPECT_EQ(GetKeyboardLayoutList(0, nullptr), 1);
    clickLayoutLabel();
    EXPECT_EQ(layoutName(), "00000419");
}

TEST_F(Keyboard, TheLayoutListFillsOnlyTheRoomGiven)
{
    set("layouts=00000409,00000419,00000422");
    HKL list[3] = {};
    // A size of zero asks how many layouts there are; any other size gets the number of entries
    // written, which is 0 when there is no buffer.
    EXPECT_EQ(GetKeyboardLayoutList(0, nullptr), 3);
    EXPECT_EQ(GetKeyboardLayoutList(2, list), 2);
    EXPECT_EQ(list[2], nullptr);
    EXPECT_EQ(GetKeyboardLayoutList(2, nullptr), 0);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(list[1]) & 0xFFFF, 0x0419u) << "the handle's low word is the language";
}

TEST_F(Keyboard, LayoutSettingsCombine)
{
    set("layout=00000422");
    // The new keyboard starts with 00000409 and 00000419, and 00000422 goes in ahead of them.
    EXPECT_EQ(layoutNames(), (std::vector<std::string>{"00000422", "00000409", "00000419"}))
        << "a layout not yet installed is added in front";
    set("layout=00000419 layouts=00000409,00000419");
    EXPECT_EQ(layoutName(), "00000419") << "layout= applies after layouts=, whatever the order written";
    // layouts= first makes the list 409, 419; then layout= activates 419 and moves it to the
    // front.
    EXPECT_EQ(layoutNames(), (std::vector<std::string>{"00000419", "00000409"}));
}

TEST_F(Keyboard, ABadDirectiveNamesItsTokenAndChangesNothing)
{
    set("caps=on layouts=00000409,00000419");
    const char* bad[] = {
        "caps=maybe", "caps", "numlock=on", "layout=419", "layout=0000041G", "layout=00000000",
        "layouts=", "layouts=00000409,,00000419", "layouts=00000409,00000409",
    };
    for (const char* token : bad) {
        // Valid settings stand on both sides of the bad token, and each differs from the state set
        // above. Applying tokens one by one before checking the rest would therefore show as caps
        // off or another active layout.
        const std::string directive = std::string("caps=off layout=00000419 ") + token + " num=on";
        const auto error = applyKeyboardDirective(directive);
        ASSERT_TRUE(error) << directive;
        EXPECT_EQ(error->token, token);
        EXPECT_FALSE(error->reason.empty());
        BYTE state[256];
        GetKeyboardState(state);
        EXPECT_EQ(state[VK_CAPITAL], 1) << directive;
        EXPECT_EQ(state[VK_NUMLOCK], 0) << directive;
        EXPECT_EQ(layoutName(), "00000409") << directive;
    }
}

TEST_F(Keyboard, TheDirectiveNeedsTheTestKeyboard)
{
    // A working backend that is not a SettableKeyboard: a directive has nothing to set on it and
    // must be refused with an explanation.
    struct DisplayKeyboard final : KeyboardBackend {
        LockKeyState lockKey(LockKey) override { return {}; }
        std::vector<LayoutId> layouts() override { return {0x409}; }
        LayoutId activeLayout() override { return 0x409; }
        bool activateLayout(LayoutId, bool) override { return false; }
    };
    useKeyboard(std::make_unique<DisplayKeyboard>());
    const auto error = applyKeyboardDirective("caps=on");
    ASSERT_TRUE(error);
    EXPECT_NE(error->message().find("test keyboard"), std::string::npos) << error->message();
}

TEST_F(Keyboard, OnlyAnXcbSessionWithADisplayGetsTheDisplaysKeyboard)
{
    EXPECT_TRUE(dynamic_cast<SettableKeyboard*>(keyboardForPlatform("offscreen").get()));
    const char* old = std::getenv("DISPLAY");
    // Copied before setenv, which may invalidate the pointer. Afterwards old is only tested for
    // null, so a variable that was unset ends up unset again and not empty.
    const std::string saved = old ? old : "";
    ::setenv("DISPLAY", ":32123", 1);
    EXPECT_TRUE(dynamic_cast<SettableKeyboard*>(keyboardForPlatform("xcb").get()))
        << "a display that does not open falls back to the test keyboard";
    old ? ::setenv("DISPLAY", saved.c_str(), 1) : ::unsetenv("DISPLAY");
}

TEST(KeyboardLayoutId, TextAndHandlesRoundTrip)
{
    // The ids include non-zero high words and set top bits, so a conversion that kept just the
    // language word or mishandled the sign would fail.
    for (const LayoutId id : {0x00000409u, 0x00010419u, 0xA0000409u, 0xFFFFFFFFu}) {
        EXPECT_EQ(parseLayoutId(formatLayoutId(id)), id);
        EXPECT_EQ(layoutForHandle(handleForLayout(id)), id);
    }
    EXPECT_EQ(formatLayoutId(0x0000040C), "0000040C");
    EXPECT_EQ(parseLayoutId("0000040c"), 0x0000040Cu);
    // Exactly eight hexadecimal digits are accepted, in either letter case, with no blank or sign,
    // and zero is not a layout.
    for (const char* bad : {"", "419", "000004190", "0000041G", "00000000", " 0000419", "+0000419"})
        EXPECT_FALSE(parseLayoutId(bad)) << bad;
    EXPECT_FALSE(layoutForHandle(nullptr));
    // The high word is filled but the language in the low word is zero, so this is no layout
    // either.
    EXPECT_FALSE(layoutForHandle(reinterpret_cast<HKL>(0x04190000)));
}

}  // namespace
