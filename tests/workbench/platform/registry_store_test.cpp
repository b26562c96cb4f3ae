/*
 * Tests a registry of keys and typed values stored in a text file. Writes go through one Registry,
 * and the outcome is checked through the same object, through a second one opened on the same
 * file, or in the file's text. The file is the shared state: changes made to it by other objects
 * or by hand must show at the next read. Operations that can fail return an optional error, so
 * EXPECT_FALSE on such a call means it succeeded.
 */
#include "workbench/platform/Registry.h"

#include "temp_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

using wb::platform::Registry;
using wb::platform::RegistryData;
using wb::platform::RegistryValue;

namespace {

constexpr char kAcad[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:409";

class RegistryStore : public ::testing::Test {
protected:
    // The order of these members matters: file is built from folder, and registry from file.
    TempFolder folder;
    std::filesystem::path file = folder / "registry.txt";
    Registry registry{file};
};

TEST_F(RegistryStore, ValuesSurviveInTheFileWithTheirTypesAndText)
{
    // Quotes, backslashes, a line break and a tab would each upset a format of quoted strings on
    // lines, so they must be escaped on writing and restored on reading.
    const std::string awkward = "Зендри \"кавычки\" C:\\Program Files\\x\nвторая строка\t!";
    ASSERT_FALSE(registry.setString(kAcad, "ProductName", "AutoCAD 2000"));
    ASSERT_FALSE(registry.setString(kAcad, "Описание", awkward));
    ASSERT_FALSE(registry.setString(kAcad, "", "default"));
    ASSERT_FALSE(registry.setDword("HKCU\\Software\\Zendry", "LOADCTRLS", 0xC));
    ASSERT_FALSE(registry.setDword("HKCU\\Software\\Zendry", "Max", 0xFFFFFFFFu));

    // A second object has nothing in memory from the writes above, so what it returns came from
    // the file.
    Registry reopened(file);
    EXPECT_FALSE(reopened.readError());
    EXPECT_EQ(reopened.value(kAcad, "ProductName"), RegistryData("AutoCAD 2000"));
    EXPECT_EQ(reopened.value(kAcad, "Описание"), RegistryData(awkward));
    EXPECT_EQ(reopened.value(kAcad, ""), RegistryData("default"));
    // Written under HKCU and read under the long name: both spellings lead to the same root.
    EXPECT_EQ(reopened.value("HKEY_CURRENT_USER\\Software\\Zendry", "LOADCTRLS"), RegistryData(0xCu));
    EXPECT_EQ(reopened.value("HKEY_CURRENT_USER\\Software\\Zendry", "Max"), RegistryData(0xFFFFFFFFu));
    EXPECT_FALSE(reopened.value("HKLM\\Software\\Zendry", "LOADCTRLS")) << "the two roots are separate";

    const std::string text = readText(file);
    EXPECT_NE(text.find("\"ProductName\"=\"AutoCAD 2000\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"LOADCTRLS\"=dword:0000000c"), std::string::npos) << text;
}

TEST_F(RegistryStore, KeyAndValueNamesMatchWithoutCaseAndKeepTheirFirstSpelling)
{
    ASSERT_FALSE(registry.setString("HKLM\\Software\\Ключ", "ProductName", "one"));
    // This reaches the value written above, although the case differs, in Cyrillic letters as
    // well, and the key ends in a backslash. It replaces the data and leaves the names as first
    // spelled.
    ASSERT_FALSE(registry.setString("hklm\\SOFTWARE\\КЛЮЧ\\", "PRODUCTNAME", "two"));

    EXPECT_EQ(registry.value("HKEY_LOCAL_MACHINE\\software\\ключ", "productname"), RegistryData("two"));
    EXPECT_EQ(registry.subkeys("HKLM\\SOFTWARE"), std::vector<std::string>{"Ключ"});
    EXPECT_EQ(registry.values("HKLM\\Software\\Ключ"), (std::vector<RegistryValue>{{"ProductName", "two"}}));
}

TEST_F(RegistryStore, ListsAndDeletesKeysWithEverythingBelowThem)
{
    const std::string apps = "HKLM\\SOFTWARE\\Zendry\\Applications";
    ASSERT_FALSE(registry.setString(apps + "\\ZENDRY", "LOADER", "/opt/zendry/qpxZendry.arx"));
    ASSERT_FALSE(registry.setDword(apps + "\\ZENDRY", "LOADCTRLS", 12));
    ASSERT_FALSE(registry.setString(apps + "\\ZENDRY\\Commands", "CZendry", "CZD"));
    ASSERT_FALSE(registry.setString(apps + "\\Other", "LOADER", "other.arx"));

    // Subkeys are listed in the order they were created, not alphabetically, which would put Other
    // first.
    EXPECT_EQ(registry.subkeys(apps), (std::vector<std::string>{"ZENDRY", "Other"}));
    EXPECT_EQ(registry.values(apps + "\\ZENDRY"),
              (std::vector<RegistryValue>{{"LOADER", "/opt/zendry/qpxZendry.arx"}, {"LOADCTRLS", 12u}}));

    // Deleting takes the keys below along, so Commands goes too, and the name matches without
    // regard to case.
    ASSERT_FALSE(registry.deleteKey(apps + "\\zendry"));
    EXPECT_FALSE(registry.hasKey(apps + "\\ZENDRY\\Commands"));
    EXPECT_EQ(Registry(file).subkeys(apps), std::vector<std::string>{"Other"});

    // Deleting a key that is not there is an error that names it, not a silent success.
    const auto missing = registry.deleteKey(apps + "\\ZENDRY");
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->message.find("ZENDRY"), std::string::npos) << missing->message;
    // A root by itself cannot be deleted.
    EXPECT_TRUE(registry.deleteKey("HKEY_LOCAL_MACHINE\\"));
}

TEST_F(RegistryStore, AKeyLeftEmptyIsKept)
{
    // Writing here also creates Zendry as the parent. Once Settings is gone, Zendry has neither
    // values nor subkeys, so the file must record the key itself for it to survive reopening.
    ASSERT_FALSE(registry.setString("HKCU\\Software\\Zendry\\Settings", "x", "1"));
    ASSERT_FALSE(registry.deleteKey("HKCU\\Software\\Zendry\\Settings"));

    Registry reopened(file);
    EXPECT_TRUE(reopened.hasKey("HKCU\\Software\\Zendry"));
    EXPECT_TRUE(reopened.subkeys("HKCU\\Software\\Zendry").empty());
}

TEST_F(RegistryStore, EveryReadSeesWhatAnotherWriterChanged)
{
    ASSERT_FALSE(registry.setString(kAcad, "ProductName", "AutoCAD 2000"));
    ASSERT_EQ(registry.value(kAcad, "ProductName"), RegistryData("AutoCAD 2000"));

    // The first object has already read the old value, so answering from memory without looking at
    // the file again would return 2000.
    Registry otherSession(file);
    ASSERT_FALSE(otherSession.setString(kAcad, "ProductName", "AutoCAD 2002"));
    EXPECT_EQ(registry.value(kAcad, "ProductName"), RegistryData("AutoCAD 2002"));

    // A hand edit that keeps the file (same inode) and even its size.
    std::string text = readText(file);
    // Four characters replace four, so neither the size nor the inode gives the change away to a
    // check based on those alone.
    text.replace(text.find("2002"), 4, "2004");
    writeText(file, text);
    EXPECT_EQ(registry.value(kAcad, "ProductName"), RegistryData("AutoCAD 2004"));

    std::filesystem::remove(file);
    EXPECT_FALSE(registry.hasKey(kAcad));
    EXPECT_FALSE(registry.readError()) << "a missing file is an empty registry";
}

TEST_F(RegistryStore, AFileThatCannotBeReadIsReportedByLineAndNeverOverwritten)
{
    const std::string broken = "[HKLM\\SOFTWARE\\A]\n\"Good\"=\"1\"\n\"Bad\"=dword:xyz\n";
    writeText(file, broken);

    const auto& error = registry.readError();
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find(file.string() + ":3:"), std::string::npos) << error->message;
    EXPECT_FALSE(registry.hasKey("HKLM\\SOFTWARE\\A"));

    // Writes and deletions are refused with the file in this state, since saving would replace
    // text the registry could not read. The message is the one the read gave.
    const auto refused = registry.setString("HKLM\\SOFTWARE\\A", "New", "x");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, error->message);
    EXPECT_TRUE(registry.deleteKey("HKLM\\SOFTWARE\\A"));
    EXPECT_EQ(readText(file), broken);

    writeText(file, "[HKLM\\SOFTWARE\\A]\n\"Good\"=\"1\"\n");
    EXPECT_FALSE(registry.readError()) << "fixing the file by hand is seen at once";
    EXPECT_EQ(registry.value("HKLM\\SOFTWARE\\A", "Good"), RegistryData("1"));
}

// The user hears of a damaged or unwritable file once, whatever reads and writes follow, and
// again only for a new problem.
TEST_F(RegistryStore, EachProblemWithTheFileIsToldOnce)
{
    std::vector<std::string> told;
    const std::string broken = "[HKLM\\SOFTWARE\\A]\n\"Bad\"=dword:xyz\n";
    writeText(file, broken);
    registry.value("HKLM\\SOFTWARE\\A", "Bad");  // read while nobody listens: told at the next read
    wb::platform::setRegistryProblemListener([&](const std::string& message) { told.push_back(message); });
    registry.value("HKLM\\SOFTWARE\\A", "Bad");
    registry.setString("HKLM\\SOFTWARE\\A", "New", "x");
    registry.subkeys("HKLM\\SOFTWARE");
    // Two reads and a write met the same problem after the listener was set, yet it was told once.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Registry file " + file.string() + ":2: ", 0), 0u) << told[0];
    EXPECT_NE(told[0].find("; settings take their defaults and the file is left unchanged."), std::string::npos);
    EXPECT_EQ(readText(file), broken);

    // An empty file reads without error, which ends the first problem. The same fault, met again
    // afterwards, counts as a new one and brings the total to 2.
    writeText(file, "");
    registry.value("HKLM\\SOFTWARE\\A", "Bad");
    writeText(file, broken + "\n");
    registry.value("HKLM\\SOFTWARE\\A", "Bad");
    EXPECT_EQ(told.size(), 2u) << "broken again after a repair is told again";

    // A full disk, as the file-size limit makes it: the first failed write is told, the next is not.
    writeText(file, "");
    told.clear();
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error the registry can report.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    // Just the soft limit is lowered; the hard limit stays as it was, so the process may raise the
    // soft one again.
    struct rlimit none = old;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
    // The results are kept and checked after the limit is lifted, because it applies to the whole
    // process and would also stop test output that goes to a file.
    const auto first = registry.setString("HKCU\\Software\\Zendry", "a", "b");
    const auto second = registry.setString("HKCU\\Software\\Zendry", "c", "d");
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Registry file " + file.string() + ": ", 0), 0u) << told[0];
    EXPECT_NE(told[0].find("File too large; the setting is not saved."), std::string::npos) << told[0];
    // A failed save leaves the previous contents, here an empty file, as they were.
    EXPECT_EQ(readText(file), "");
    wb::platform::setRegistryProblemListener(nullptr);
}

TEST_F(RegistryStore, WritingCreatesTheFolderAndLeavesOnlyTheFile)
{
    // Neither config nor zendry exists yet, so the first write has to create both.
    const auto nested = folder / "config" / "zendry" / "registry.txt";
    Registry fresh(nested);
    ASSERT_FALSE(fresh.setString("HKCU\\Software\\Zendry", "a", "b"));
    ASSERT_FALSE(fresh.setString("HKCU\\Software\\Zendry", "c", "d"));

    std::vector<std::string> entries;
    // The second write replaced an existing file. A listing with one entry shows that no helper
    // file stayed behind in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(nested.parent_path()))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{"registry.txt"});
}

TEST_F(RegistryStore, AWriteThatCannotBeDoneSaysWhyAndChangesNothing)
{
    ASSERT_FALSE(registry.setString(kAcad, "ProductName", "AutoCAD 2000"));
    const std::string before = readText(file);

    struct Case {
        std::string key, name, value, expectedInMessage;
    };
    // The rows cover an unsupported root, a missing root, an empty part inside the key, a leading
    // backslash, a control character, and bytes that are not UTF-8 in the data and in the value's
    // name.
    const Case cases[] = {
        {"HKEY_CLASSES_ROOT\\x", "n", "v", "HKEY_CLASSES_ROOT"},
        {"SOFTWARE\\Autodesk", "n", "v", "SOFTWARE"},
        {"HKLM\\SOFTWARE\\\\Autodesk", "n", "v", "empty key name"},
        {"\\HKLM\\SOFTWARE", "n", "v", "HKEY_LOCAL_MACHINE"},
        {"HKLM\\SOFT\x01WARE", "n", "v", "control character"},
        {"HKLM\\SOFTWARE", "n", "\xC0\xC1 cp1251 bytes", "not UTF-8"},
        {"HKLM\\SOFTWARE", "\xFF", "v", "not UTF-8"},
    };
    for (const Case& c : cases) {
        const auto error = registry.setString(c.key, c.name, c.value);
        ASSERT_TRUE(error) << c.key;
        EXPECT_NE(error->message.find(c.expectedInMessage), std::string::npos) << error->message;
    }
    EXPECT_EQ(readText(file), before);

    // A regular file stands where the parent folder should be, so the folder cannot be created,
    // and the error must name the path that is in the way.
    const auto blocked = folder / "blocked";
    writeText(blocked, "a file where a folder should be");
    Registry cannotWrite(blocked / "registry.txt");
    const auto error = cannotWrite.setString(kAcad, "ProductName", "x");
    ASSERT_TRUE(error);
    EXPECT_NE(error->message.find("blocked"), std::string::npos) << error->message;
}

}  // namespace
