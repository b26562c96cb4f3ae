#pragma once
// One registry key, opened for reading one value at a time.

#include <string>

#include "platform/windef.h"

class CRegistryKey {
 public:
  explicit CRegistryKey(HKEY root);
  ~CRegistryKey();
  CRegistryKey(const CRegistryKey&) = delete;
  CRegistryKey& operator=(const CRegistryKey&) = delete;

  // Opens `path` below `root`; true when the registry says so.
  bool Open(HKEY root, const std::string& path);
  // The value's text up to its terminating zero (at most 4095 bytes); true when it was read.
  bool QueryValue(const char* name, std::string& value);
  void Close();

  LONG Status() const { return m_status; }
  DWORD ValueType() const { return m_valueType; }
  DWORD ValueSize() const { return m_valueSize; }

 private:
  LONG m_status = 0;
  DWORD m_valueType = 0;
  DWORD m_valueSize = 0;
  HKEY m_key;
  bool m_opened = false;  // m_key was opened here (not the root given at construction)
  std::string m_path;
};
