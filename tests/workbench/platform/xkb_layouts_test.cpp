#include "workbench/platform/XkbLayouts.h"

#include <gtest/gtest.h>

using namespace wb::platform;

namespace {

TEST(XkbLayouts, GroupsAreReadFromTheSymbolsString)
{
    using Groups = std::vector<std::string>;
    struct Case {
        const char* symbols;
        Groups groups;
    };
    const Case cases[] = {
        {"pc+us+ru:2+inet(evdev)", {"us", "ru"}},
        {"pc+us+ru:2+inet(evdev)+group(alt_shift_toggle)", {"us", "ru"}},
        {"pc+ru(typewriter)+us:2+ua:3+inet(evdev)+level3(ralt_switch)", {"ru(typewriter)", "us", "ua"}},
        {"pc+de+inet(pc105)+compose(ralt)", {"de"}},
        {"pc+us+ru:3", {"us", "", "ru"}},
        {"pc+us+ru:9+by:x", {"us"}},
        {"pc+inet(evdev)", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layoutsFromXkbSymbols(c.symbols), c.groups) << c.symbols;
}

TEST(XkbLayouts, LayoutsMapToTheSystemsIds)
{
    struct Case {
        const char* layout;
        LayoutId id;
    };
    const Case cases[] = {
        {"ru", 0x00000419}, {"ru(winkeys)", 0x00000419}, {"ru(typewriter)", 0x00010419},
        {"us", 0x00000409}, {"ua", 0x00000422},          {"by", 0x00000423},
        {"de", 0x00000407}, {"xx", 0x00000409},          {"", 0x00000409},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layoutIdForXkbLayout(c.layout), c.id) << c.layout;
}

}  // namespace
