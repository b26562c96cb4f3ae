// System error codes returned by the registry calls.
#pragma once
#include "platform/windef.h"

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
// The registry file exists but cannot be read as a registry.
constexpr LONG ERROR_BADDB = 1009;
// The key behind an open handle was deleted since it was opened.
constexpr LONG ERROR_KEY_DELETED = 1018;
