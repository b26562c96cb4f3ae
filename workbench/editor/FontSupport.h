// The renderer's fonts as the host's support path finds them: the font library searches the
// same folders as acedFindFile (again whenever the path changes) and says a missing or damaged
// font on the command line, once, instead of on standard error.
#pragma once

namespace wb::editor {

class SupportPath;
class Transcript;

class FontSupport {
public:
    FontSupport(SupportPath& path, Transcript& transcript);
    // Messages go back to standard error: the library outlives the host.
    ~FontSupport();
    FontSupport(const FontSupport&) = delete;
    FontSupport& operator=(const FontSupport&) = delete;

    // Gives the library this host's folders and command line (again, when an inner host ends).
    void connect();

private:
    void followPath();

    SupportPath& m_path;
    Transcript& m_transcript;
};

}  // namespace wb::editor
