// A session script: its lines, read whole before the session starts. Each line is typed into the
// command line as a user types it (an empty line is Enter); a line whose first non-blank
// character is '#' is a comment; a line starting with '@' and a letter is a directive ("@10,5"
// and "@" are typed: points relative to the last one).
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace wb::input {

struct ScriptLine {
    std::size_t number;  // 1-based
    std::string text;    // UTF-8, without the line end

    bool isComment() const;
    bool isDirective() const;
    // "@type hello" → "type", "hello"
    std::string directiveName() const;
    std::string directiveArguments() const;
    // The first control character other than Tab, which no keyboard types as text.
    std::optional<char32_t> controlCharacter() const;
};

bool isControlCharacter(char32_t c);
// "U+0000"
std::string codePointName(char32_t c);

struct Script {
    std::string name;  // the file as given, for messages
    std::string folder;
    std::vector<ScriptLine> lines;
};

// The script in a file, or nothing with `error` naming the file (and the line) at fault.
std::optional<Script> readScript(const std::string& path, std::string& error);
// The script in the bytes of a file named `name`: lines end with LF or CR LF, each is UTF-8.
std::optional<Script> parseScript(const std::string& name, const std::string& bytes, std::string& error);
Script scriptFromLines(std::string name, const std::vector<std::string>& lines);

}  // namespace wb::input
