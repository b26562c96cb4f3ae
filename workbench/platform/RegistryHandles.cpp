#include "workbench/platform/RegistryHandles.h"

#include "platform/winreg.h"

namespace wb::platform {
namespace {

std::optional<RegistryRoot> predefinedRoot(HKEY key)
{
    if (key == HKEY_LOCAL_MACHINE)
        return RegistryRoot::LocalMachine;
    if (key == HKEY_CURRENT_USER)
        return RegistryRoot::CurrentUser;
    return std::nullopt;
}

}  // namespace

std::optional<RegistryPath> RegistryHandles::pathOf(HKEY key) const
{
    if (const auto root = predefinedRoot(key))
        return RegistryPath{*root, {}};
    const auto it = m_open.find(reinterpret_cast<std::uintptr_t>(key));
    if (it == m_open.end())
        return std::nullopt;
    return it->second;
}

HKEY RegistryHandles::open(RegistryPath path)
{
    const std::uintptr_t handle = m_next;
    m_next += 4;
    m_open.emplace(handle, std::move(path));
    return reinterpret_cast<HKEY>(handle);
}

bool RegistryHandles::close(HKEY key)
{
    return predefinedRoot(key) || m_open.erase(reinterpret_cast<std::uintptr_t>(key)) == 1;
}

RegistryHandles& registryHandles()
{
    static RegistryHandles handles;
    return handles;
}

}  // namespace wb::platform
