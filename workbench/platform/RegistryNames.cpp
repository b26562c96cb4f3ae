#include "workbench/platform/RegistryNames.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>

namespace wb::platform {
namespace {

struct RootName {
    std::string_view name;
    RegistryRoot root;
};

constexpr RootName kRootNames[] = {
    {"HKEY_LOCAL_MACHINE", RegistryRoot::LocalMachine},
    {"HKLM", RegistryRoot::LocalMachine},
    {"HKEY_CURRENT_USER", RegistryRoot::CurrentUser},
    {"HKCU", RegistryRoot::CurrentUser},
};

QString qstring(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

bool isAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool sameRegistryName(std::string_view a, std::string_view b)
{
    if (isAscii(a) && isAscii(b))
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
    return qstring(a).compare(qstring(b), Qt::CaseInsensitive) == 0;
}

std::optional<std::vector<std::string>> splitSubkeyPath(std::string_view subkeys)
{
    std::vector<std::string> names;
    if (subkeys.empty())
        return names;
    if (subkeys.back() == '\\')
        subkeys.remove_suffix(1);
    while (true) {
        const std::size_t cut = subkeys.find('\\');
        const std::string_view name = subkeys.substr(0, cut);
        if (name.empty())
            return std::nullopt;
        names.emplace_back(name);
        if (cut == std::string_view::npos)
            return names;
        subkeys.remove_prefix(cut + 1);
    }
}

std::optional<RegistryPath> parseRegistryPath(std::string_view text, std::string& error)
{
    const std::size_t cut = text.find('\\');
    const std::string_view rootName = text.substr(0, cut);
    const auto root = std::find_if(std::begin(kRootNames), std::end(kRootNames),
                                   [&](const RootName& r) { return sameRegistryName(r.name, rootName); });
    if (root == std::end(kRootNames)) {
        error = "the key must begin with HKEY_LOCAL_MACHINE (HKLM) or HKEY_CURRENT_USER (HKCU), not \"" +
                std::string(rootName) + "\"";
        return std::nullopt;
    }
    auto names = splitSubkeyPath(cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1));
    if (!names) {
        error = "empty key name in \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    const auto bad = std::find_if(names->begin(), names->end(), [](const std::string& n) { return !isValidKeyName(n); });
    if (bad != names->end()) {
        error = "key name \"" + *bad + "\" holds a control character or is not UTF-8 text";
        return std::nullopt;
    }
    return RegistryPath{root->root, std::move(*names)};
}

std::string formatRegistryPath(const RegistryPath& path)
{
    std::string text = path.root == RegistryRoot::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
    for (const std::string& name : path.names)
        text += '\\' + name;
    return text;
}

bool isUtf8(std::string_view text)
{
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8();
}

bool isValidKeyName(std::string_view name)
{
    return !name.empty() && isUtf8(name) && std::none_of(name.begin(), name.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return c == '\\' || b < 0x20 || b == 0x7F;
    });
}

}  // namespace wb::platform

