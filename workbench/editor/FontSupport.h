// The renderer's fonts as the host's support path finds them: the font library searches the
// same folders as acedFindFile (again whenever the path changes) and says a damaged font on the
// command line, once, instead of on standard error. The fonts not found are named together in
// one line, ahead of what the command line shows next, or sooner when the window asks.
#pragma once
#include <functional>

class AcDbDatabase;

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
    // Names the fonts not found so far on the command line now.
    void tellMissing();
    // Looks up the font of every text style of a drawing just opened, so that those missing are
    // told at once, as the draughtsman opens it, not when a text is first drawn.
    void lookUpFontsOf(const AcDbDatabase& drawing);
    // Called each time a font is found missing, for a window that tells them soon after it paints.
    void setMissingNoticed(std::function<void()> noticed) { m_noticed = std::move(noticed); }

private:
    void followPath();

    SupportPath& m_path;
    Transcript& m_transcript;
    std::function<void()> m_noticed;
};

}  // namespace wb::editor
