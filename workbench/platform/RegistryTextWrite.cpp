#include "workbench/platform/RegistryNames.h"
#include "workbench/platform/RegistryText.h"
#include "workbench/platform/RegistryTextQuoting.h"

#include <cstdio>

namespace wb::platform {
namespace {

constexpr std::string_view kHeader =
    "# Zendry registry, UTF-8. Read again whenever it changes; may be edited by hand.\n"
    "# [KEY] starts a key; below it \"Name\"=\"text\", \"Name\"=dword:0000000c (hexadecimal),\n"
    "# and @= for the key's default value. In strings write \\\\ for \\ and \\\" for \".\n";

std::string formatData(const RegistryData& data)
{
    if (const auto* number = std::get_if<std::uint32_t>(&data)) {
        char text[16];
        std::snprintf(text, sizeof text, "dword:%08x", static_cast<unsigned>(*number));
        return text;
    }
    return quoteRegistryString(std::get<std::string>(data));
}

// Writes a key that holds values, or that is a leaf (so that an empty key survives); keys
// that only lead to others are implied by their subkeys' lines.
void writeKey(std::string& out, RegistryPath& path, const RegistryKey& key)
{
    const bool isRoot = path.names.empty();
    if (!key.values.empty() || (key.subkeys.empty() && !isRoot)) {
        out += "\n[" + formatRegistryPath(path) + "]\n";
        for (const RegistryValue& value : key.values)
            out += (value.name.empty() ? std::string("@") : quoteRegistryString(value.name)) + "=" +
                   formatData(value.data) + "\n";
    }
    for (const RegistryKey& sub : key.subkeys) {
        path.names.push_back(sub.name);
        writeKey(out, path, sub);
        path.names.pop_back();
    }
}

}  // namespace

std::string formatRegistryText(const RegistryTree& tree)
{
    std::string out(kHeader);
    for (const RegistryRoot root : {RegistryRoot::LocalMachine, RegistryRoot::CurrentUser}) {
        RegistryPath path{root, {}};
        writeKey(out, path, tree.root(root));
    }
    return out;
}

}  // namespace wb::platform
