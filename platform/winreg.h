// Registry calls (read side): open a key, read one value, close the key.
// Names of keys and values are Windows-1251 bytes and compare case-insensitively; a subkey path
// separates its keys with backslashes and may end with one.
#pragma once
#include "platform/windef.h"
#include "platform/winerror.h"

using REGSAM = DWORD;

// Predefined root keys: sign-extended 32-bit values, as the system defines them.
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<INT_PTR>(static_cast<LONG>(0x80000001u)));
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<INT_PTR>(static_cast<LONG>(0x80000002u)));

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_READ = 0x20019;  // query values, list subkeys, be notified

constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;

extern "C" {

// Opens `subKey` below `key` (a root or an open key); NULL or "" opens `key` itself again.
// On success *result receives a handle for RegCloseKey; on failure it is set to NULL.
LONG WINAPI RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, HKEY* result);

// Reads value `valueName` (NULL or "" is the key's default value). *type receives REG_SZ or
// REG_DWORD. *dataSize is the buffer size on entry and the value's size on return; a REG_SZ
// counts its terminating zero. A buffer too small gives ERROR_MORE_DATA and the size needed;
// a NULL `data` only asks for the size.
LONG WINAPI RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                             LPDWORD dataSize);

LONG WINAPI RegCloseKey(HKEY key);

}  // extern "C"
