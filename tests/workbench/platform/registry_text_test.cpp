#include "workbench/platform/RegistryText.h"
#include "workbench/platform/RegistryTreeEdit.h"

#include <gtest/gtest.h>

using namespace wb::platform;

namespace {

RegistryTree parseOk(std::string_view text)
{
    RegistryError error;
    auto tree = parseRegistryText(text, "registry.txt", error);
    EXPECT_TRUE(tree) << error.message;
    return tree ? *tree : RegistryTree{};
}

TEST(RegistryText, WritesWhatItReadsBackExactly)
{
    RegistryTree tree;
    RegistryKey& app = makeKey(tree, {RegistryRoot::LocalMachine, {"SOFTWARE", "Zendry", "Applications", "ZENDRY"}});
    putValue(app, "DESCRIPTION", std::string("Зендри, текстовый редактор для Автокада"));
    putValue(app, "LOADCTRLS", std::uint32_t{12});
    putValue(app, "LOADER", std::string("/home/u/Zendry [1]/qpx\"Zendry\".arx"));
    putValue(app, "", std::string("default \\ \x01\x7F\r\n"));
    makeKey(tree, {RegistryRoot::LocalMachine, {"SOFTWARE", "Empty] key"}});
    putValue(makeKey(tree, {RegistryRoot::CurrentUser, {}}), "AtTheRoot", std::uint32_t{0});
    putValue(makeKey(tree, {RegistryRoot::CurrentUser, {"Software"}}), "=\"@", std::string(""));

    const std::string text = formatRegistryText(tree);
    EXPECT_EQ(parseOk(text), tree) << text;
    EXPECT_EQ(formatRegistryText(parseOk(text)), text);
}

TEST(RegistryText, ReadsTheLooserFormsAPersonMightType)
{
    const RegistryTree tree = parseOk(
        "; a comment\r\n"
        "  # another\n"
        "\n"
        "[hkcu\\Software\\Zendry\\]\r\n"
        "  \"Mode\" =  \"on\"  \r\n"
        "@=dword:FF\n"
        "[HKEY_CURRENT_USER\\software\\zendry]\n"
        "\"Width\"=dword:0");
    const RegistryKey* key = findKey(tree, {RegistryRoot::CurrentUser, {"SOFTWARE", "ZENDRY"}});
    ASSERT_TRUE(key);
    EXPECT_EQ(key->name, "Zendry");
    EXPECT_EQ(key->values, (std::vector<RegistryValue>{{"Mode", "on"}, {"", 255u}, {"Width", 0u}}));
}

TEST(RegistryText, ALineThatCannotBeReadIsNamedWithItsNumber)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"\"x\"=\"1\"", "registry.txt:1: a value before the first [KEY] line"},
        {"[HKLM\\A]\n[HKLM\\A", "registry.txt:2: a key line must end with ]"},
        {"\n[HKEY_USERS\\A]", "registry.txt:2: the key must begin with HKEY_LOCAL_MACHINE"},
        {"[HKLM\\A\\\\B]", "registry.txt:1: empty key name"},
        {"[HKLM\\A]\nx=\"1\"", "registry.txt:2: a value line must begin with \"Name\" or @"},
        {"[HKLM\\A]\n\"x\" \"1\"", "registry.txt:2: expected = after the value name"},
        {"[HKLM\\A]\n\"x\"=1", "registry.txt:2: expected a string in double quotes"},
        {"[HKLM\\A]\n\"x\"=\"1", "registry.txt:2: string without its closing double quote"},
        {"[HKLM\\A]\n\"x\"=\"C:\\dir\"", "registry.txt:2: unknown escape"},
        {"[HKLM\\A]\n\"x\"=\"1\" 2", "registry.txt:2: unexpected text after"},
        {"[HKLM\\A]\n\"x\"=dword:100000000", "registry.txt:2: dword: needs one to eight hexadecimal digits"},
        {"[HKLM\\A]\n\"x\"=dword:", "registry.txt:2: dword: needs"},
        {"[HKLM\\A]\n\"x\"=dword:-1", "registry.txt:2: dword: needs"},
        {"[HKLM\\A]\n\"x\"=\"1\"\n\n[hklm\\a]\n\"X\"=\"2\"", "registry.txt:5: value \"X\" is given twice"},
        {"[HKLM\\A]\n@=\"1\"\n@=\"2\"", "registry.txt:3: value @ is given twice"},
        {"[HKLM\\A]\n\"\xCF\xF0\xE8\xE2\xE5\xF2\"=\"1\"", "registry.txt:2: the line is not UTF-8 text"},
    };
    for (const Case& c : cases) {
        RegistryError error;
        EXPECT_FALSE(parseRegistryText(c.text, "registry.txt", error)) << c.text;
        EXPECT_EQ(error.message.rfind(c.expected, 0), 0u) << "got: " << error.message;
    }
}

}  // namespace
