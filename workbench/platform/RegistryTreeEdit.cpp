#include "workbench/platform/RegistryTreeEdit.h"

#include "workbench/platform/RegistryNames.h"

#include <algorithm>

namespace wb::platform {
namespace {

template <class Key>
Key* findSubkey(Key& parent, std::string_view name)
{
    const auto it = std::find_if(parent.subkeys.begin(), parent.subkeys.end(),
                                 [&](const RegistryKey& k) { return sameRegistryName(k.name, name); });
    return it == parent.subkeys.end() ? nullptr : &*it;
}

// The key `count` names down the path from `root`, or null.
template <class Key>
Key* walk(Key& root, const std::vector<std::string>& names, std::size_t count)
{
    Key* key = &root;
    for (std::size_t i = 0; i < count && key; ++i)
        key = findSubkey(*key, names[i]);
    return key;
}

}  // namespace

const RegistryKey* findKey(const RegistryTree& tree, const RegistryPath& path)
{
    return walk(tree.root(path.root), path.names, path.names.size());
}

RegistryKey& makeKey(RegistryTree& tree, const RegistryPath& path)
{
    RegistryKey* key = &tree.root(path.root);
    for (const std::string& name : path.names) {
        RegistryKey* sub = findSubkey(*key, name);
        if (!sub)
            sub = &key->subkeys.emplace_back(RegistryKey{name, {}, {}});
        key = sub;
    }
    return *key;
}

bool removeKey(RegistryTree& tree, const RegistryPath& path)
{
    if (path.names.empty())
        return false;
    RegistryKey* parent = walk(tree.root(path.root), path.names, path.names.size() - 1);
    if (!parent)
        return false;
    const auto it = std::find_if(parent->subkeys.begin(), parent->subkeys.end(),
                                 [&](const RegistryKey& k) { return sameRegistryName(k.name, path.names.back()); });
    if (it == parent->subkeys.end())
        return false;
    parent->subkeys.erase(it);
    return true;
}

const RegistryValue* findValue(const RegistryKey& key, std::string_view name)
{
    const auto it = std::find_if(key.values.begin(), key.values.end(),
                                 [&](const RegistryValue& v) { return sameRegistryName(v.name, name); });
    return it == key.values.end() ? nullptr : &*it;
}

void putValue(RegistryKey& key, std::string_view name, RegistryData data)
{
    const auto it = std::find_if(key.values.begin(), key.values.end(),
                                 [&](const RegistryValue& v) { return sameRegistryName(v.name, name); });
    if (it != key.values.end())
        it->data = std::move(data);
    else
        key.values.push_back(RegistryValue{std::string(name), std::move(data)});
}

}  // namespace wb::platform
