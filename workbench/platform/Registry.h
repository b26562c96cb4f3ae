// The registry store behind the registry calls and the host's demand-load entries: a tree of keys
// kept in a human-readable UTF-8 text file. Every read looks at the file first and reads it again
// when it changed, so edits by another program (or another session) are seen at once; every
// write replaces the file atomically.
//
// Keys are addressed as text: "HKEY_LOCAL_MACHINE\SOFTWARE\Autodesk" (or "HKLM\…", "HKCU\…"),
// a trailing backslash allowed. Key and value names compare without regard to case; "" names a
// key's default value. All text is UTF-8.
#pragma once
#include "workbench/platform/FileVersion.h"
#include "workbench/platform/RegistryTypes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wb::platform {

// Told once of each problem with a registry file, in a message that names the file (and the line
// that cannot be read): a file that cannot be read, which then reads as empty and is never
// written, or a write that failed.
using RegistryProblemListener = std::function<void(const std::string& message)>;
void setRegistryProblemListener(RegistryProblemListener listener);

class Registry {
public:
    explicit Registry(std::filesystem::path file);

    const std::filesystem::path& file() const { return m_file; }

    std::optional<RegistryData> value(std::string_view key, std::string_view name);
    std::optional<RegistryData> value(const RegistryPath& key, std::string_view name);
    bool hasKey(std::string_view key);
    bool hasKey(const RegistryPath& key);
    // Names of the key's subkeys and its values, in the order they were created; empty when the
    // key does not exist.
    std::vector<std::string> subkeys(std::string_view key);
    std::vector<RegistryValue> values(std::string_view key);

    // Why the file could not be used at the last read (then the registry reads as empty), or
    // nothing when it was fine.
    const std::optional<RegistryError>& readError();

    // Each write creates missing keys, and returns what went wrong, or nothing on success.
    // A file that cannot be read is never overwritten.
    std::optional<RegistryError> setString(std::string_view key, std::string_view name, std::string_view value);
    std::optional<RegistryError> setDword(std::string_view key, std::string_view name, std::uint32_t value);
    // Removes the key with all its subkeys and values.
    std::optional<RegistryError> deleteKey(std::string_view key);

private:
    void refresh();
    void load(FileSnapshot snapshot);
    std::optional<RegistryError> setValue(std::string_view key, std::string_view name, RegistryData data);
    std::optional<RegistryError> save(const RegistryTree& tree);
    void readFailed(RegistryError error);

    std::filesystem::path m_file;
    RegistryTree m_tree;
    FileVersion m_version;
    long long m_readAtNs = 0;
    // The text the tree came from; nothing before the first read and after a failed one.
    std::optional<std::string> m_text;
    std::optional<RegistryError> m_readError;
    // The problems already told, so each is said once.
    std::string m_toldReadProblem;
    std::string m_toldWriteProblem;
};

}  // namespace wb::platform
