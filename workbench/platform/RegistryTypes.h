// What the registry store holds: a tree of keys under two roots, each key with named values.
// Text is UTF-8 here; names keep the case they were created with and compare without it.
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace wb::platform {

// A value's data: a string (REG_SZ) or a 32-bit number (REG_DWORD).
using RegistryData = std::variant<std::string, std::uint32_t>;

struct RegistryValue {
    std::string name;  // "" is the key's default value
    RegistryData data;
    bool operator==(const RegistryValue&) const = default;
};

struct RegistryKey {
    std::string name;
    std::vector<RegistryValue> values;
    std::vector<RegistryKey> subkeys;
    bool operator==(const RegistryKey&) const = default;
};

enum class RegistryRoot { LocalMachine, CurrentUser };

// A key's address: its root and the names below it, outermost first.
struct RegistryPath {
    RegistryRoot root = RegistryRoot::LocalMachine;
    std::vector<std::string> names;
    bool operator==(const RegistryPath&) const = default;
};

struct RegistryTree {
    RegistryKey localMachine{"HKEY_LOCAL_MACHINE", {}, {}};
    RegistryKey currentUser{"HKEY_CURRENT_USER", {}, {}};

    RegistryKey& root(RegistryRoot r) { return r == RegistryRoot::LocalMachine ? localMachine : currentUser; }
    const RegistryKey& root(RegistryRoot r) const
    {
        return r == RegistryRoot::LocalMachine ? localMachine : currentUser;
    }
    bool operator==(const RegistryTree&) const = default;
};

// Why a registry operation could not be done; names the file and line, or the key or value.
struct RegistryError {
    std::string message;
};

}  // namespace wb::platform
