// The registry test behind the double-click hook, against the workbench's registry store.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/winreg.h"
#include "shell/product_check.h"
#include "shell/registry_key.h"
#include "workbench/platform/ProcessRegistry.h"

namespace {

// The full path with the root key's name, as the registry store takes it for writing. CRegistryKey
// gets the root as a handle instead, so the tests pass it the rest of the path.
constexpr const char* PRODUCT_KEY = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:409";

class RegistryKeyTest : public ::testing::Test {
 protected:
  // Each test starts from a missing file and so from an empty registry; the "no entry" check below
  // depends on that.
  RegistryKeyTest() {
    m_file = std::filesystem::temp_directory_path() / ("zendry-registry-key-" + std::to_string(::getpid()) + ".reg");
    std::filesystem::remove(m_file);
    wb::platform::useRegistryFile(m_file);
  }
  ~RegistryKeyTest() override { std::filesystem::remove(m_file); }

  std::filesystem::path m_file;
};

TEST_F(RegistryKeyTest, OpensQueriesAndRecordsWhatItRead) {
  wb::platform::processRegistry().setString(PRODUCT_KEY, "ProductName", "AutoCAD 2000");
  CRegistryKey key(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(key.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:409\\"));
  std::string value;
  EXPECT_TRUE(key.QueryValue("ProductName", value));
  EXPECT_EQ(value, "AutoCAD 2000");
  EXPECT_EQ(key.ValueType(), REG_SZ);
  // The size counts the closing null: 12 characters and one more make 13.
  EXPECT_EQ(key.ValueSize(), 13u);
  EXPECT_FALSE(key.QueryValue("Missing", value));
  EXPECT_NE(key.Status(), 0);
  // A failed query leaves the caller's string as it was, here still the result of the earlier
  // read.
  EXPECT_EQ(value, "AutoCAD 2000");
  key.Close();
  EXPECT_FALSE(key.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\NoSuchKey"));
}

TEST_F(RegistryKeyTest, AValueFillingTheWholeBufferIsCut) {
  wb::platform::processRegistry().setString(PRODUCT_KEY, "Long", std::string(5000, 'x'));
  CRegistryKey key(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(key.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:409\\"));
  std::string value;
  // Too long for the buffer: the registry refuses it, so nothing is read.
  EXPECT_FALSE(key.QueryValue("Long", value));
  wb::platform::processRegistry().setString(PRODUCT_KEY, "Full", std::string(4095, 'y'));
  // The longest value tried that is still read: 4095 characters and the closing null make 4096
  // bytes, and all 4095 characters arrive.
  EXPECT_TRUE(key.QueryValue("Full", value));
  EXPECT_EQ(value.size(), 4095u);
}

TEST_F(RegistryKeyTest, OnlyAnExactAutoCad2000EntryTurnsTheHookOn) {
  EXPECT_FALSE(IsAutoCad2000Installed()) << "no entry";
  struct Case {
    const char* product;
    bool installed;
  };
  // The comparison is case-sensitive and covers the whole name, so a longer name with the same
  // beginning does not match. The matching case comes first; the false results after it show that
  // the registry is read again on each call.
  for (const Case c : {Case{"AutoCAD 2000", true}, Case{"autocad 2000", false}, Case{"AutoCAD 2000i", false},
                       Case{"", false}}) {
    wb::platform::processRegistry().setString(PRODUCT_KEY, "ProductName", c.product);
    EXPECT_EQ(IsAutoCad2000Installed(), c.installed) << c.product;
  }
}

}  // namespace
