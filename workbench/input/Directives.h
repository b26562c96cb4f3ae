// The @ lines of a session script: what typing cannot do. Paths they name are taken relative to
// the script's folder. See README.md for the list.
#pragma once
#include <string>

#include "workbench/input/Script.h"

namespace wb::editor {
class Host;
}

namespace wb::input {

// Where the session is when the directive comes: at the command line (a prompt waits), in an
// open modal dialog, or in an open popup menu.
enum class Where { CommandLine, Dialog, Popup };

struct Outcome {
    enum class Kind { Done, Cancel, Refused };
    Kind kind = Kind::Done;
    std::string message;  // why it was refused

    static Outcome done() { return {}; }
    static Outcome cancel() { return {Kind::Cancel, {}}; }
    static Outcome refused(std::string why) { return {Kind::Refused, std::move(why)}; }
};

class Directives {
public:
    Directives(editor::Host& host, std::string scriptFolder) : m_host(host), m_folder(std::move(scriptFolder)) {}

    Outcome run(const ScriptLine& line, Where where);

private:
    std::string resolve(const std::string& path) const;
    Outcome select(const std::string& arguments);
    Outcome rightClick(const std::string& arguments);
    Outcome doubleClick(const std::string& arguments);
    Outcome load(const std::string& arguments);
    Outcome open(const std::string& arguments);
    Outcome save(const std::string& arguments, bool force);

    editor::Host& m_host;
    std::string m_folder;
};

}  // namespace wb::input
