/*
 * Keeps a parsed copy of the registry file in memory and checks it against the file on each lookup
 * or edit. Reads go through refresh, which reloads the tree only when the text has changed. Writes
 * refresh first, edit a copy of the tree and hand it to save, which replaces the file and only
 * then takes over the new tree. Problems are passed to one listener shared by all stores, while
 * each store remembers what it has already told.
 */
#include "workbench/platform/Registry.h"

#include "workbench/platform/AtomicWrite.h"
#include "workbench/platform/RegistryNames.h"
#include "workbench/platform/RegistryText.h"
#include "workbench/platform/RegistryTreeEdit.h"

namespace wb::platform {
namespace {

// Drops the parser's reason: for the read calls a malformed key is simply one that does not exist.
std::optional<RegistryPath> pathOf(std::string_view key)
{
    std::string ignored;
    return parseRegistryPath(key, ignored);
}

RegistryProblemListener& problemListener()
{
    static RegistryProblemListener listener;
    return listener;
}

// A problem met before anyone listens (while the host is being set up) is told at the next read.
void tellOnce(std::string& told, const std::string& message)
{
    // With no listener the message is not marked as told, so it stays due for a later call.
    if (told == message || !problemListener())
        return;
    told = message;
    problemListener()(message);
}

std::string readProblemMessage(const RegistryError& error)
{
    return "Registry file " + error.message + "; settings take their defaults and the file is left unchanged.";
}

}  // namespace

void setRegistryProblemListener(RegistryProblemListener listener) { problemListener() = std::move(listener); }

Registry::Registry(std::filesystem::path file) : m_file(std::move(file)) {}

void Registry::refresh()
{
    // The file is skipped only if its text is held, its version is equal and that version is old
    // enough to rely on. A file modified one second before the last read is therefore read again
    // even when its version looks the same.
    if (m_text && currentFileVersion(m_file) == m_version && !versionMayHideChange(m_version, m_readAtNs)) {
        if (m_readError)
            tellOnce(m_toldReadProblem, readProblemMessage(*m_readError));
        return;
    }
    std::string problem;
    auto snapshot = readFileSnapshot(m_file, problem);
    if (!snapshot) {
        // With no text held, the next refresh has to try the file again, even if its version has
        // not changed.
        m_text.reset();
        m_tree = RegistryTree{};
        readFailed(RegistryError{problem});
        return;
    }
    m_version = snapshot->version;
    m_readAtNs = snapshot->readAtNs;
    // An empty m_text differs from any bytes, so the first read always loads, even an empty or
    // missing file. Equal bytes keep the present tree and spare a parse.
    if (snapshot->bytes != m_text)
        load(std::move(*snapshot));
    else if (m_readError)
        tellOnce(m_toldReadProblem, readProblemMessage(*m_readError));
}

void Registry::load(FileSnapshot snapshot)
{
    // Cleared first, so text that cannot be parsed leaves an empty tree instead of the previous
    // one.
    m_tree = RegistryTree{};
    m_readError.reset();
    RegistryError error;
    if (auto tree = parseRegistryText(snapshot.bytes, m_file.string(), error)) {
        m_tree = std::move(*tree);
        // After a good load the same problem counts as new and is told again if it comes back.
        m_toldReadProblem.clear();
    } else {
        readFailed(std::move(error));
    }
    // Kept even when parsing failed, so an unchanged bad file is not parsed at every call;
    // m_readError goes on standing for it. The move comes last because the parser needs the bytes.
    m_text = std::move(snapshot.bytes);
}

void Registry::readFailed(RegistryError error)
{
    m_readError = std::move(error);
    tellOnce(m_toldReadProblem, readProblemMessage(*m_readError));
}

// The reference is to a member, so a later call that refreshes may change what it shows.
const std::optional<RegistryError>& Registry::readError()
{
    refresh();
    return m_readError;
}

std::optional<RegistryData> Registry::value(const RegistryPath& key, std::string_view name)
{
    refresh();
    const RegistryKey* found = findKey(m_tree, key);
    const RegistryValue* value = found ? findValue(*found, name) : nullptr;
    if (!value)
        return std::nullopt;
    // Returned as a copy, because the next refresh may replace the tree that the value pointer
    // leads into.
    return value->data;
}

std::optional<RegistryData> Registry::value(std::string_view key, std::string_view name)
{
    const auto path = pathOf(key);
    return path ? value(*path, name) : std::nullopt;
}

bool Registry::hasKey(const RegistryPath& key)
{
    refresh();
    return findKey(m_tree, key) != nullptr;
}

bool Registry::hasKey(std::string_view key)
{
    const auto path = pathOf(key);
    return path && hasKey(*path);
}

std::vector<std::string> Registry::subkeys(std::string_view key)
{
    const auto path = pathOf(key);
    refresh();
    const RegistryKey* found = path ? findKey(m_tree, *path) : nullptr;
    std::vector<std::string> names;
    if (found)
        for (const RegistryKey& sub : found->subkeys)
            names.push_back(sub.name);
    return names;
}

std::vector<RegistryValue> Registry::values(std::string_view key)
{
    const auto path = pathOf(key);
    refresh();
    const RegistryKey* found = path ? findKey(m_tree, *path) : nullptr;
    return found ? found->values : std::vector<RegistryValue>{};
}

std::optional<RegistryError> Registry::setString(std::string_view key, std::string_view name, std::string_view value)
{
    return setValue(key, name, std::string(value));
}

std::optional<RegistryError> Registry::setDword(std::string_view key, std::string_view name, std::uint32_t value)
{
    return setValue(key, name, value);
}

std::optional<RegistryError> Registry::setValue(std::string_view key, std::string_view name, RegistryData data)
{
    std::string problem;
    // Parsed here and not through pathOf, since a write reports why the key is bad.
    const auto path = parseRegistryPath(key, problem);
    if (!path)
        return RegistryError{"bad registry key \"" + std::string(key) + "\": " + problem};
    const auto* text = std::get_if<std::string>(&data);
    // Checked before the file is touched, so text that is not UTF-8 never reaches it. Only string
    // data has text to check.
    if (!isUtf8(name) || (text && !isUtf8(*text)))
        return RegistryError{"registry value " + std::string(name) + " in \"" + std::string(key) + "\" is not UTF-8 text"};
    // Starting from the file's present content keeps what another program wrote since the last
    // read. Saving over stale content would undo it.
    refresh();
    // The tree is empty after a failed read, and saving it would wipe out the file.
    if (m_readError)
        return m_readError;
    // The edit is made on a copy, so a failed save leaves m_tree as it was, still matching m_text.
    RegistryTree changed = m_tree;
    putValue(makeKey(changed, *path), name, std::move(data));
    return save(changed);
}

std::optional<RegistryError> Registry::deleteKey(std::string_view key)
{
    std::string problem;
    const auto path = parseRegistryPath(key, problem);
    if (!path)
        return RegistryError{"bad registry key \"" + std::string(key) + "\": " + problem};
    refresh();
    if (m_readError)
        return m_readError;
    RegistryTree changed = m_tree;
    // False for a missing key and for a root, which is a path with no names below it; the message
    // tells the two apart.
    if (!removeKey(changed, *path))
        return RegistryError{path->names.empty() ? "a root key cannot be deleted: \"" + std::string(key) + "\""
                                                 : "no registry key \"" + std::string(key) + "\""};
    return save(changed);
}

std::optional<RegistryError> Registry::save(const RegistryTree& tree)
{
    std::string text = formatRegistryText(tree);
    // On failure the tree, text and version stay as they were, so later reads do not show a
    // setting that was never saved.
    if (auto failure = writeFileAtomically(m_file, text)) {
        tellOnce(m_toldWriteProblem, "Registry file " + *failure + "; the setting is not saved.");
        return RegistryError{*failure};
    }
    // A later failure is told again even if its message is the same as before.
    m_toldWriteProblem.clear();
    m_tree = tree;
    m_text = std::move(text);
    // The rename gave the file a new identity, so the version is taken afresh. As the write is so
    // recent, refresh normally still rereads the file until a read falls at least two seconds
    // after it; equal text then keeps the tree.
    m_version = currentFileVersion(m_file);
    m_readAtNs = nowNs();
    return std::nullopt;
}

}  // namespace wb::platform
