/*
 * Applies one-line directives of the form KEY NAME VALUE to a registry kept in a temporary file.
 * Accepted ones are read back through the registry; refused ones must name the offending token and
 * leave no file behind.
 */
#include "workbench/platform/RegistryDirective.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

using wb::platform::applyRegistryDirective;
using wb::platform::Registry;
using wb::platform::RegistryData;

namespace {

// The trailing backslash is deliberate input: the key must be found with it both when writing and
// when reading.
constexpr char kAcad[] = "HKLM\\SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:409\\";

TEST(RegistryDirective, WritesOneValueOfTheGivenType)
{
    struct Case {
        std::string arguments, key, name;
        RegistryData expected;
    };
    // Blanks around the arguments are dropped unless quoted, and dword: takes hexadecimal, so c
    // gives 12. A bare @ means the default value, whose name is empty, while a quoted one is a
    // value really named @. A backslash before the closing quote is plain text, not an escape, and
    // quotes inside an unquoted value are kept.
    const Case cases[] = {
        {std::string(" ") + kAcad + " ProductName AutoCAD 2000 ", kAcad, "ProductName", "AutoCAD 2000"},
        {std::string(kAcad) + " ProductName \"  spaced  \"", kAcad, "ProductName", "  spaced  "},
        {"HKCU\\Software\\Zendry LOADCTRLS dword:c", "HKCU\\Software\\Zendry", "LOADCTRLS", 12u},
        {"HKCU\\Software\\Zendry @ default text", "HKCU\\Software\\Zendry", "", "default text"},
        {"HKCU\\Software\\Zendry \"@\" at", "HKCU\\Software\\Zendry", "@", "at"},
        {"\"HKCU\\Software\\My Apps\" \"Long Name\" Значение", "HKCU\\Software\\My Apps", "Long Name", "Значение"},
        {"HKCU\\Software\\Zendry Path \"C:\\Program Files\\\"", "HKCU\\Software\\Zendry", "Path",
         "C:\\Program Files\\"},
        {"HKCU\\Software\\Zendry Quote say \"hi\"", "HKCU\\Software\\Zendry", "Quote", "say \"hi\""},
    };
    for (const Case& c : cases) {
        // A new registry per row lets the count below show that the directive wrote one value and
        // nothing else.
        TempFolder folder;
        Registry registry(folder / "registry.txt");
        const auto error = applyRegistryDirective(registry, c.arguments);
        ASSERT_FALSE(error) << c.arguments << ": " << error->message();
        EXPECT_EQ(registry.value(c.key, c.name), c.expected) << c.arguments;
        EXPECT_EQ(registry.values(c.key).size(), 1u) << c.arguments;
    }
}

TEST(RegistryDirective, ABadDirectiveNamesItsTokenAndWritesNothing)
{
    struct Case {
        std::string arguments, token, reasonPart;
    };
    // A missing part has no token to name, so the token is empty. For an unclosed quote it runs
    // from the quote to the end of the arguments.
    const Case cases[] = {
        {"", "", "expected KEY NAME VALUE"},
        {"HKLM\\SOFTWARE ProductName", "", "expected KEY NAME VALUE"},
        {"HKXX\\SOFTWARE ProductName x", "HKXX\\SOFTWARE", "must begin with HKEY_LOCAL_MACHINE"},
        {"HKLM\\\\SOFTWARE ProductName x", "HKLM\\\\SOFTWARE", "empty key name"},
        {"HKLM\\SOFTWARE N dword:12345678z", "dword:12345678z", "hexadecimal"},
        {"HKLM\\SOFTWARE N \"open", "\"open", "no closing double quote"},
        {"HKLM\\SOFTWARE N \"closed\" extra", "\"closed\" extra", "unexpected text"},
        {"\"HKLM\\SOFTWARE N x", "\"HKLM\\SOFTWARE N x", "no closing double quote"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        Registry registry(folder / "registry.txt");
        const auto error = applyRegistryDirective(registry, c.arguments);
        ASSERT_TRUE(error) << c.arguments;
        EXPECT_EQ(error->token, c.token) << c.arguments;
        EXPECT_NE(error->reason.find(c.reasonPart), std::string::npos) << error->message();
        // The first successful write would create the file, so its absence shows that nothing was
        // stored.
        EXPECT_FALSE(std::filesystem::exists(folder / "registry.txt")) << c.arguments;
    }
}

}  // namespace
