/*
 * Wraps one registry handle: Open replaces the key held, QueryValue reads from it, and Close, also
 * run by the destructor, releases it. Opening and reading leave their result code in m_status.
 * m_opened separates a handle opened here from the root given at construction, which is never
 * passed to RegCloseKey.
 */
#include "shell/registry_key.h"

#include "platform/winreg.h"

namespace {

constexpr DWORD VALUE_BUFFER_SIZE = 4096;

}  // namespace

CRegistryKey::CRegistryKey(HKEY root) : m_key(root) {}

CRegistryKey::~CRegistryKey() { Close(); }

bool CRegistryKey::Open(HKEY root, const std::string& path) {
  if (m_opened) Close();
  m_path = path;
  HKEY opened = nullptr;
  m_status = RegOpenKeyExA(root, m_path.c_str(), 0, KEY_READ, &opened);
  m_valueType = 0;
  m_valueSize = 0;
  // After a failed open this is null: the root given at construction is dropped too, and Close
  // then returns at once.
  m_key = opened;
  m_opened = opened != nullptr;
  return m_status == ERROR_SUCCESS;
}

bool CRegistryKey::QueryValue(const char* name, std::string& value) {
  // The zero fill ends a value stored without its own terminating zero. Data longer than the
  // buffer makes the query fail, and `value` stays untouched.
  BYTE buffer[VALUE_BUFFER_SIZE] = {};
  m_valueSize = VALUE_BUFFER_SIZE;
  m_status = RegQueryValueExA(m_key, name, nullptr, &m_valueType, buffer, &m_valueSize);
  if (m_status != ERROR_SUCCESS) return false;
  buffer[VALUE_BUFFER_SIZE - 1] = 0;  // a value filling the whole buffer is cut
  value = reinterpret_cast<const char*>(buffer);
  return true;
}

void CRegistryKey::Close() {
  if (m_key == nullptr) return;
  if (m_opened) RegCloseKey(m_key);
  m_key = nullptr;
  m_opened = false;
}
