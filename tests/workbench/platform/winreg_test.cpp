#include "platform/winreg.h"

#include "workbench/platform/ProcessRegistry.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>

using wb::platform::processRegistry;

namespace {

constexpr char kAcadKey[] = "SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:409\\";
constexpr char kAcadPath[] = "HKLM\\SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:409";

class WinReg : public ::testing::Test {
protected:
    void SetUp() override { wb::platform::useRegistryFile(folder / "registry.txt"); }

    HKEY openAcad()
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAcadKey, 0, KEY_READ, &key), ERROR_SUCCESS);
        return key;
    }

    TempFolder folder;
};

// The add-on's own check: a 4096-byte buffer, text taken up to its zero.
TEST_F(WinReg, TheHostProductCheckReadsTheProductName)
{
    ASSERT_FALSE(processRegistry().setString(kAcadPath, "ProductName", "AutoCAD 2000"));

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAcadKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    ASSERT_NE(key, nullptr);
    char buffer[4096];
    std::memset(buffer, 'x', sizeof buffer);
    DWORD size = sizeof buffer;
    DWORD type = 0;
    ASSERT_EQ(RegQueryValueExA(key, "ProductName", nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 13u) << "the size counts the terminating zero";
    EXPECT_STREQ(buffer, "AutoCAD 2000");
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(WinReg, AMissingKeyOrValueIsFileNotFound)
{
    HKEY key = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAcadKey, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);

    ASSERT_FALSE(processRegistry().setString(kAcadPath, "Other", "x"));
    key = openAcad();
    DWORD size = 16;
    char buffer[16];
    EXPECT_EQ(RegQueryValueExA(key, "ProductName", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_FILE_NOT_FOUND)
        << "no default value was set";
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kAcadKey, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND)
        << "the other root does not have it";
}

TEST_F(WinReg, KeyAndValueNamesIgnoreCaseInLatinAndCyrillic)
{
    ASSERT_FALSE(processRegistry().setString("HKLM\\SOFTWARE\\Зендри\\Настройки", "Шрифт", "simplex"));

    HKEY key = nullptr;
    // "software\ЗЕНДРИ\настройки" in Windows-1251.
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\\xC7\xC5\xCD\xC4\xD0\xC8\\\xED\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8",
                            0, KEY_READ, &key),
              ERROR_SUCCESS);
    char buffer[32];
    DWORD size = sizeof buffer;
    ASSERT_EQ(RegQueryValueExA(key, "\xF8\xD0\xC8\xD4\xD2", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "simplex");
    RegCloseKey(key);
}

TEST_F(WinReg, TextLeavesInTheAnsiCodePage)
{
    ASSERT_FALSE(processRegistry().setString(kAcadPath, "ProductName", "Автокад €中"));
    HKEY key = openAcad();
    char buffer[32];
    DWORD size = sizeof buffer;
    ASSERT_EQ(RegQueryValueExA(key, "ProductName", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::string(buffer, size), std::string("\xC0\xE2\xF2\xEE\xEA\xE0\xE4 \x88?", 11));
    RegCloseKey(key);
}

TEST_F(WinReg, ABufferTooSmallGetsMoreDataAndTheSizeNeeded)
{
    ASSERT_FALSE(processRegistry().setString(kAcadPath, "ProductName", "AutoCAD 2000"));
    HKEY key = openAcad();
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    DWORD type = 0;
    DWORD size = 12;
    EXPECT_EQ(RegQueryValueExA(key, "ProductName", nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 13u);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(buffer[0], 'x') << "nothing is written into a buffer that is too small";

    size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "ProductName", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 13u) << "no buffer asks only for the size";

    size = 13;
    EXPECT_EQ(RegQueryValueExA(key, "ProductName", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "AutoCAD 2000");
    EXPECT_EQ(RegQueryValueExA(key, "ProductName", nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST_F(WinReg, ADwordIsFourLittleEndianBytes)
{
    ASSERT_FALSE(processRegistry().setDword(kAcadPath, "LOADCTRLS", 0x0102030C));
    HKEY key = openAcad();
    unsigned char bytes[8] = {};
    DWORD size = sizeof bytes;
    DWORD type = 0;
    ASSERT_EQ(RegQueryValueExA(key, "loadctrls", nullptr, &type, bytes, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 4), (std::vector<unsigned char>{0x0C, 0x03, 0x02, 0x01}));
    RegCloseKey(key);
}

TEST_F(WinReg, KeysOpenBelowOpenKeysAndEveryQueryReadsTheStoreAfresh)
{
    ASSERT_FALSE(processRegistry().setString(kAcadPath, "", "default"));
    HKEY autodesk = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Autodesk", 0, KEY_READ, &autodesk), ERROR_SUCCESS);
    HKEY acad = nullptr;
    ASSERT_EQ(RegOpenKeyExA(autodesk, "AutoCAD\\R15.0\\ACAD-1:409\\", 0, KEY_READ, &acad), ERROR_SUCCESS);
    HKEY same = nullptr;
    ASSERT_EQ(RegOpenKeyExA(acad, "", 0, KEY_READ, &same), ERROR_SUCCESS);
    EXPECT_NE(same, acad) << "opening \"\" gives a handle of its own";
    ASSERT_EQ(RegCloseKey(acad), ERROR_SUCCESS);

    char buffer[32];
    DWORD size = sizeof buffer;
    ASSERT_EQ(RegQueryValueExA(same, "", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size), ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "default");

    ASSERT_FALSE(wb::platform::Registry(processRegistry().file()).setString(kAcadPath, "", "changed"));
    size = sizeof buffer;
    ASSERT_EQ(RegQueryValueExA(same, nullptr, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size), ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "changed");

    ASSERT_FALSE(processRegistry().deleteKey("HKLM\\SOFTWARE\\Autodesk\\AutoCAD"));
    size = sizeof buffer;
    EXPECT_EQ(RegQueryValueExA(same, nullptr, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_KEY_DELETED);
    RegCloseKey(same);
    RegCloseKey(autodesk);
}

TEST_F(WinReg, WrongArgumentsAndStaleHandlesAreRefused)
{
    ASSERT_FALSE(processRegistry().setString(kAcadPath, "ProductName", "AutoCAD 2000"));
    char buffer[32];
    DWORD size = sizeof buffer;
    DWORD reserved = 0;

    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAcadKey, 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
    HKEY key = openAcad();
    EXPECT_EQ(RegQueryValueExA(key, "ProductName", &reserved, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueExA(key, "ProductName", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), nullptr),
              ERROR_INVALID_PARAMETER);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueExA(key, "ProductName", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_INVALID_HANDLE);
    HKEY child = nullptr;
    EXPECT_EQ(RegOpenKeyExA(key, "", 0, KEY_READ, &child), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyExA(nullptr, kAcadKey, 0, KEY_READ, &child), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "\\SOFTWARE", 0, KEY_READ, &child), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\\\Autodesk", 0, KEY_READ, &child), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
}

TEST_F(WinReg, AStoreThatCannotBeReadFailsEveryRead)
{
    ASSERT_FALSE(processRegistry().setString(kAcadPath, "ProductName", "AutoCAD 2000"));
    HKEY key = openAcad();
    writeText(processRegistry().file(), "not a registry\n");

    char buffer[32];
    DWORD size = sizeof buffer;
    EXPECT_EQ(RegQueryValueExA(key, "ProductName", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size),
              ERROR_BADDB);
    HKEY again = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kAcadKey, 0, KEY_READ, &again), ERROR_BADDB);
    RegCloseKey(key);
}

}  // namespace
