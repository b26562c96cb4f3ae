/*
 * Owns the process's one registry store. Choosing another file destroys the current store, so
 * references obtained earlier must not be used afterwards.
 */
#include "workbench/platform/ProcessRegistry.h"

#include "workbench/platform/RegistryLocation.h"

#include <memory>

namespace wb::platform {
namespace {

std::unique_ptr<Registry>& instance()
{
    static std::unique_ptr<Registry> registry;
    return registry;
}

}  // namespace

Registry& processRegistry()
{
    auto& registry = instance();
    // Created on first use, so a file chosen before that means the default store is never built.
    if (!registry)
        registry = std::make_unique<Registry>(defaultRegistryFile());
    return *registry;
}

void useRegistryFile(const std::filesystem::path& file)
{
    instance() = std::make_unique<Registry>(file);
}

}  // namespace wb::platform
