/*
 * Checks how the registry file's path is chosen from three environment variables, setting them for
 * each row and restoring them afterwards.
 */
#include "workbench/platform/RegistryLocation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears an environment variable for the length of a test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        // A null value removes the variable, which is a different case from setting it to an empty
        // string.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    // Kept as a pointer and used again by the destructor, so the name must outlive the object;
    // string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(RegistryLocation, TheVariableWinsThenTheConfigFolderThenHome)
{
    struct Case {
        const char *zendryRegistry, *xdgConfigHome, *home, *expected;
    };
    // An empty ZENDRY_REGISTRY counts as unset, and a relative XDG_CONFIG_HOME is passed over in
    // favour of .config under HOME.
    const Case cases[] = {
        {"/tmp/t/reg.txt", "/cfg", "/home/u", "/tmp/t/reg.txt"},
        {nullptr, "/cfg", "/home/u", "/cfg/zendry/registry.txt"},
        {"", "/cfg", "/home/u", "/cfg/zendry/registry.txt"},
        {nullptr, nullptr, "/home/u", "/home/u/.config/zendry/registry.txt"},
        {nullptr, "relative/cfg", "/home/u", "/home/u/.config/zendry/registry.txt"},
    };
    for (const Case& c : cases) {
        ScopedVariable registry("ZENDRY_REGISTRY", c.zendryRegistry);
        ScopedVariable xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(wb::platform::defaultRegistryFile(), std::filesystem::path(c.expected));
    }
}

}  // namespace
