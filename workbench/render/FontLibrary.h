// Every font the renderer draws with, loaded once: the SHX fonts of text styles (with their big
// fonts), TrueType faces, and the stroke font that stands in for a missing SHX file. A damaged
// font is reported once, by name, through the message sink (the command line). Fonts not found
// are named together, in one line, when the one who collects them asks; the common shape fonts
// of the host family are drawn with the stroke font without a word.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "workbench/render/CodePage.h"
#include "workbench/render/Font.h"
#include "workbench/render/ShxFile.h"

namespace wb::render {

// What a text style asks for.
struct FontRequest {
    std::string fileName;     // "txt", "Qpx.shx", "arial.ttf"
    std::string bigFontName;  // SHX big font, for byte pairs of Far East code pages
    std::string typeface;     // TrueType family from the style's xdata; wins over the file
    bool bold = false;
    bool italic = false;
};

class FontLibrary {
public:
    using MessageSink = std::function<void(const std::string&)>;

    // Searches `supportFolders`, then the installation's data folders, then a drawing's folder.
    explicit FontLibrary(std::vector<std::string> supportFolders = {});
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The one library the view, picking and --render share.
    static FontLibrary& shared();

    void setSupportFolders(std::vector<std::string> folders);
    // Where messages about missing fonts go; standard error until set.
    void setMessageSink(MessageSink sink) { m_sink = std::move(sink); }
    // While set, fonts not found wait for takeMissing() and `noticed` is told of each; otherwise
    // each is said through the message sink at once.
    void setMissingNoticed(std::function<void()> noticed) { m_missingNoticed = std::move(noticed); }
    // The fonts not found since the last call, in one line with what stands in for them; empty
    // when there are none.
    std::string takeMissing();
    // Fonts of the host family's own set (txt, simplex, romans, isocp, gost…): a drawing names
    // them everywhere, and the stroke font is their fair likeness.
    static bool isCommonShapeFont(const std::string& fileName);

    // The font of a style in a drawing with this $DWGCODEPAGE; `drawingFolder` is searched last.
    const Font& fontFor(const FontRequest& request, const std::string& dwgCodepage,
                        const std::string& drawingFolder = {});
    const Font& trueTypeFamily(const std::string& family, bool bold, bool italic);
    // The stand-in for SHX fonts that are not found: lc_opengost-ar.lff, else DejaVu Sans.
    const Font& strokeFont();
    // A code page by its $DWGCODEPAGE name, made once.
    std::shared_ptr<const CodePage> codePage(const std::string& dwgCodepage);

private:
    const Font& shxFont(const FontRequest& request, const std::string& dwgCodepage, const std::vector<std::string>& folders);
    const Font& trueTypeFile(const std::string& fileName, const std::vector<std::string>& folders);
    std::shared_ptr<const ShxFile> loadShx(const std::string& requested, const std::string& path);
    const Font& keep(const std::string& key, std::unique_ptr<Font> font);
    std::vector<std::string> searchFolders(const std::string& drawingFolder) const;
    void reportOnce(const std::string& key, const std::string& message);
    // `alone` is the message when nobody collects.
    void reportMissing(const std::string& key, const std::string& name, const std::string& standIn,
                       const std::string& alone);

    std::vector<std::string> m_supportFolders;
    std::vector<std::string> m_dataFolders;
    MessageSink m_sink;
    std::function<void()> m_missingNoticed;
    struct Missing {
        std::string name;
        std::string standIn;
    };
    std::vector<Missing> m_missing;
    std::set<std::string> m_reported;
    std::map<std::string, std::unique_ptr<Font>> m_fonts;
    std::map<std::string, const Font*> m_resolved;  // what each style asked for, once looked up
    std::map<std::string, std::shared_ptr<const ShxFile>> m_shxFiles;  // by path; null: unusable
    std::map<std::string, std::shared_ptr<const CodePage>> m_codePages;
    std::unique_ptr<Font> m_strokeFont;
    std::string m_strokeFontName;
};

}  // namespace wb::render
