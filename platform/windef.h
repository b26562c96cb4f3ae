// Basic types of the Windows calls the add-on makes, with their Windows names and sizes.
#pragma once
#include <cstdint>

#define WINAPI

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using BOOL = int;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;

using PBYTE = BYTE*;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;
using LPSTR = char*;
using LPCSTR = const char*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Opaque handles. A window handle is whatever the host's windowing layer hands out (a widget here).
using HWND = void*;
using HINSTANCE = struct HINSTANCE__*;
using HKEY = struct HKEY__*;
using HKL = struct HKL__*;
