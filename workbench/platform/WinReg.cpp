// The registry calls, answered from the process's registry store. Names arrive and strings leave
// in the ANSI code page.
#include "platform/winreg.h"

#include "workbench/platform/AnsiCodePage.h"
#include "workbench/platform/ProcessRegistry.h"
#include "workbench/platform/RegistryHandles.h"
#include "workbench/platform/RegistryNames.h"

#include <cstring>
#include <string>

using wb::platform::RegistryData;
using wb::platform::RegistryPath;

namespace {

// The value's bytes as the call hands them out, and its type.
std::string valueBytes(const RegistryData& data, DWORD& type)
{
    if (const auto* number = std::get_if<std::uint32_t>(&data)) {
        type = REG_DWORD;
        const unsigned char bytes[4] = {static_cast<unsigned char>(*number), static_cast<unsigned char>(*number >> 8),
                                        static_cast<unsigned char>(*number >> 16),
                                        static_cast<unsigned char>(*number >> 24)};
        return std::string(reinterpret_cast<const char*>(bytes), 4);
    }
    type = REG_SZ;
    std::string text = wb::platform::ansiFromUtf8(std::get<std::string>(data));
    text += '\0';
    return text;
}

// Why a value was not found: the store cannot be read, the key was deleted after it was opened,
// or the key has no such value.
LONG missingValueStatus(const RegistryPath& path)
{
    auto& registry = wb::platform::processRegistry();
    if (registry.readError())
        return ERROR_BADDB;
    return registry.hasKey(path) ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
}

}  // namespace

extern "C" {

LONG WINAPI RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM, HKEY* result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    auto base = wb::platform::registryHandles().pathOf(key);
    if (!base)
        return ERROR_INVALID_HANDLE;
    const auto names = wb::platform::splitSubkeyPath(wb::platform::utf8FromAnsi(subKey ? subKey : ""));
    if (!names)
        return ERROR_FILE_NOT_FOUND;
    base->names.insert(base->names.end(), names->begin(), names->end());
    auto& registry = wb::platform::processRegistry();
    if (!registry.hasKey(*base))
        return registry.readError() ? ERROR_BADDB : ERROR_FILE_NOT_FOUND;
    *result = wb::platform::registryHandles().open(std::move(*base));
    return ERROR_SUCCESS;
}

LONG WINAPI RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                             LPDWORD dataSize)
{
    if (reserved || (data && !dataSize))
        return ERROR_INVALID_PARAMETER;
    const auto path = wb::platform::registryHandles().pathOf(key);
    if (!path)
        return ERROR_INVALID_HANDLE;
    const auto value = wb::platform::processRegistry().value(*path, wb::platform::utf8FromAnsi(valueName ? valueName : ""));
    if (!value)
        return missingValueStatus(*path);
    DWORD valueType = 0;
    const std::string bytes = valueBytes(*value, valueType);
    if (type)
        *type = valueType;
    if (!dataSize)
        return ERROR_SUCCESS;
    const DWORD capacity = *dataSize;
    *dataSize = static_cast<DWORD>(bytes.size());
    if (!data)
        return ERROR_SUCCESS;
    if (capacity < bytes.size())
        return ERROR_MORE_DATA;
    std::memcpy(data, bytes.data(), bytes.size());
    return ERROR_SUCCESS;
}

LONG WINAPI RegCloseKey(HKEY key)
{
    return wb::platform::registryHandles().close(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

}  // extern "C"
