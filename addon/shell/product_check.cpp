/*
 * Opens one product key through a CRegistryKey local to the call, copies the product name out and
 * compares it byte for byte.
 */
#include "shell/product_check.h"

#include <string>

#include "platform/winreg.h"
#include "shell/registry_key.h"

bool IsAutoCad2000Installed() {
  CRegistryKey key(HKEY_LOCAL_MACHINE);
  if (!key.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:409\\")) return false;
  std::string product;
  const bool read = key.QueryValue("ProductName", product);
  key.Close();
  return read && product == "AutoCAD 2000";
}
