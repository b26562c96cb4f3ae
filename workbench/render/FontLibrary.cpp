#include "workbench/render/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "workbench/render/FontLoading.h"
#include "workbench/render/LffFont.h"
#include "workbench/render/OutlineFont.h"
#include "workbench/render/ShxFont.h"
#include "workbench/render/SupportPath.h"
#include "workbench/render/TrueTypeFaces.h"

namespace wb::render {

namespace {

constexpr const char* kStrokeFontFile = "lc_opengost-ar.lff";
// Debian's librecad-data installs its stroke fonts here.
constexpr const char* kSystemStrokeFontFolder = "/usr/share/librecad/fonts";

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One message per font however a style spells it: "ROMANS", "romans.shx", "C:\\Fonts\\romans".
std::string fontKey(const std::string& fileName)
{
    const auto slash = fileName.find_last_of("/\\");
    std::string name = lower(slash == std::string::npos ? fileName : fileName.substr(slash + 1));
    if (!std::filesystem::path(name).has_extension())
        name += ".shx";
    return name;
}

}  // namespace

FontLibrary::FontLibrary(std::vector<std::string> supportFolders)
    : m_supportFolders(std::move(supportFolders)), m_dataFolders(installedDataFolders()),
      m_sink([](const std::string& message) { std::cerr << message << '\n'; })
{
}

FontLibrary& FontLibrary::shared()
{
    // Never destroyed: its Qt faces must not outlive the application at program exit.
    static FontLibrary* const library = new FontLibrary;
    return *library;
}

void FontLibrary::setSupportFolders(std::vector<std::string> folders)
{
    m_supportFolders = std::move(folders);
    m_resolved.clear();
}

std::vector<std::string> FontLibrary::searchFolders(const std::string& drawingFolder) const
{
    // The program's own files win over a file of the same name beside a drawing, as on the
    // editor's support path.
    std::vector<std::string> folders = m_supportFolders;
    folders.insert(folders.end(), m_dataFolders.begin(), m_dataFolders.end());
    if (!drawingFolder.empty())
        folders.push_back(drawingFolder);
    return folders;
}

void FontLibrary::reportOnce(const std::string& key, const std::string& message)
{
    if (m_reported.insert(fontKey(key)).second && m_sink)
        m_sink(message);
}

void FontLibrary::reportMissing(const std::string& key, const std::string& name, const std::string& standIn,
                                const std::string& alone)
{
    if (!m_reported.insert(fontKey(key)).second)
        return;
    if (!m_missingNoticed) {
        if (m_sink)
            m_sink(alone);
        return;
    }
    m_missing.push_back({name, standIn});
    m_missingNoticed();
}

std::string FontLibrary::takeMissing()
{
    if (m_missing.empty())
        return {};
    // Grouped by what stands in, in the order first met.
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const Missing& m : m_missing) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == m.standIn; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {m.standIn, {}});
        group->second.push_back(m.name);
    }
    std::string line = m_missing.size() == 1 ? "Font not found: " : "Fonts not found: ";
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& [standIn, names] = groups[g];
        if (g > 0)
            line += "; ";
        for (std::size_t i = 0; i < names.size(); ++i)
            line += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
        line += ", drawn with " + standIn;
    }
    m_missing.clear();
    return line + ".";
}

bool FontLibrary::isCommonShapeFont(const std::string& fileName)
{
    static const std::set<std::string> common{
        "txt",      "monotxt",  "simplex",  "complex",  "italic",   "romans",   "romand",      "romanc",
        "romant",   "italicc",  "italict",  "scripts",  "scriptc",  "greeks",   "greekc",      "cyrillic",
        "cyriltlc", "gothice",  "gothicg",  "gothici",  "syastro",  "symap",    "symath",      "symeteo",
        "symusic",  "isocp",    "isocp2",   "isocp3",   "isoct",    "isoct2",   "isoct3",      "isocpeur",
        "isocteur", "gdt",      "amgdt",    "ltypeshp", "gost",     "gost2",    "gost_common", "gost_type_a",
        "gost_type_b", "gost2.304", "spds",  "txt_____"};
    std::string key = fontKey(fileName);
    if (key.size() > 4 && key.compare(key.size() - 4, 4, ".shx") == 0)
        key.resize(key.size() - 4);
    return common.count(key) > 0;
}

const Font& FontLibrary::keep(const std::string& key, std::unique_ptr<Font> font)
{
    font->setSubstitute(&strokeFont());
    return *m_fonts.emplace(key, std::move(font)).first->second;
}

const Font& FontLibrary::strokeFont()
{
    if (m_strokeFont)
        return *m_strokeFont;
    LoadedFontsOnly::beforeLoading();
    std::vector<std::string> folders = searchFolders({});
    folders.push_back(kSystemStrokeFontFolder);
    if (const auto path = findFontFile(folders, kStrokeFontFile, ".lff"))
        if (const auto text = readFile(*path)) {
            auto parsed = LffFont::parse(*text, kStrokeFontFile);
            if (auto* font = std::get_if<std::unique_ptr<LffFont>>(&parsed)) {
                m_strokeFont = std::move(*font);
                m_strokeFontName = kStrokeFontFile;
                return *m_strokeFont;
            }
            reportOnce(kStrokeFontFile, std::get<std::string>(parsed));
        }
    const FaceMatch face = faceOfFamily(kFallbackFamily, false, false);
    m_strokeFont = OutlineFont::fromRawFont(face.face, face.family);
    m_strokeFontName = face.family;
    reportOnce(kStrokeFontFile, std::string("Stroke font ") + kStrokeFontFile +
                                    " not found (Debian package librecad-data); missing SHX fonts are drawn with " +
                                    face.family + ".");
    return *m_strokeFont;
}

std::shared_ptr<const CodePage> FontLibrary::codePage(const std::string& dwgCodepage)
{
    const std::string key = lower(dwgCodepage);
    if (const auto known = m_codePages.find(key); known != m_codePages.end())
        return known->second;
    LoadedFontsOnly::beforeLoading();
    return m_codePages[key] = std::make_shared<CodePage>(dwgCodepage);
}

std::shared_ptr<const ShxFile> FontLibrary::loadShx(const std::string& requested, const std::string& path)
{
    const auto known = m_shxFiles.find(path);
    if (known != m_shxFiles.end())
        return known->second;
    std::shared_ptr<const ShxFile> loaded;
    const auto bytes = readFile(path);
    if (!bytes) {
        reportOnce(requested, "Font file " + path + " cannot be read; drawn with the stroke font " + m_strokeFontName + ".");
    } else {
        auto parsed = parseShx(*bytes);
        if (auto* font = std::get_if<ShxFile>(&parsed)) {
            if (!font->damage.empty())
                reportOnce(requested, "Font file " + path + " is damaged: " + font->damage + "; the rest of it is used.");
            loaded = std::make_shared<const ShxFile>(std::move(*font));
        } else {
            reportOnce(requested, "Font file " + path + " is not usable: " + std::get<std::string>(parsed) +
                                      "; drawn with the stroke font " + m_strokeFontName + ".");
        }
    }
    m_shxFiles.emplace(path, loaded);
    return loaded;
}

const Font& FontLibrary::fontFor(const FontRequest& request, const std::string& dwgCodepage,
                                 const std::string& drawingFolder)
{
    // Asked once for every text drawn: the key is put together in one allocation.
    std::string key;
    key.reserve(request.fileName.size() + request.bigFontName.size() + request.typeface.size() + dwgCodepage.size() +
                drawingFolder.size() + 8);
    key.append(request.fileName).append(1, '|').append(request.bigFontName).append(1, '|').append(request.typeface);
    key.append(1, '|').append(request.bold ? "b" : "").append(request.italic ? "i" : "").append(1, '|');
    key.append(dwgCodepage).append(1, '|').append(drawingFolder);
    const auto resolved = m_resolved.find(key);
    if (resolved != m_resolved.end())
        return *resolved->second;
    LoadedFontsOnly::beforeLoading();
    const std::vector<std::string> folders = searchFolders(drawingFolder);
    const Font* font = nullptr;
    if (!request.typeface.empty())
        font = &trueTypeFamily(request.typeface, request.bold, request.italic);
    else if (isTrueTypeFileName(request.fileName))
        font = &trueTypeFile(request.fileName, folders);
    else
        font = &shxFont(request, dwgCodepage, folders);
    m_resolved.emplace(key, font);
    return *font;
}

const Font& FontLibrary::shxFont(const FontRequest& request, const std::string& dwgCodepage,
                                 const std::vector<std::string>& folders)
{
    strokeFont();  // messages below name it
    const auto path = findFontFile(folders, request.fileName, ".shx");
    const auto bigPath = request.bigFontName.empty() ? std::nullopt : findFontFile(folders, request.bigFontName, ".shx");
    const std::string key = "shx:" + (path ? *path : lower(request.fileName)) + "|" + (bigPath ? *bigPath : "") + "|" +
                            lower(dwgCodepage);
    const auto cached = m_fonts.find(key);
    if (cached != m_fonts.end())
        return *cached->second;

    if (!path) {
        if (!isCommonShapeFont(request.fileName)) {
            const std::string name = request.fileName.empty() ? std::string("(none)") : request.fileName;
            reportMissing(request.fileName, name, "the stroke font " + m_strokeFontName,
                          "Font file " + name + " not found on the support path; drawn with the stroke font " +
                              m_strokeFontName + ".");
        }
        return strokeFont();
    }
    const auto primary = loadShx(request.fileName, *path);
    if (!primary || primary->kind == ShxKind::Bigfont) {
        if (primary)
            reportOnce(request.fileName, "Font file " + *path + " is a big font, not a text font; drawn with the stroke font " +
                                          m_strokeFontName + ".");
        return strokeFont();
    }
    std::shared_ptr<const ShxFile> bigFont;
    if (!request.bigFontName.empty()) {
        if (!bigPath)
            reportOnce(request.bigFontName, "Big font file " + request.bigFontName +
                                             " not found on the support path; its characters are drawn with the stroke font " +
                                             m_strokeFontName + ".");
        else if ((bigFont = loadShx(request.bigFontName, *bigPath)) && bigFont->kind != ShxKind::Bigfont)
            bigFont.reset();
    }
    const std::string name = std::filesystem::path(*path).filename().string();
    return keep(key, std::make_unique<ShxFont>(primary, bigFont, codePage(dwgCodepage), name));
}

const Font& FontLibrary::trueTypeFamily(const std::string& family, bool bold, bool italic)
{
    const std::string key = "family:" + lower(family) + (bold ? "|b" : "") + (italic ? "|i" : "");
    const auto cached = m_fonts.find(key);
    if (cached != m_fonts.end())
        return *cached->second;
    LoadedFontsOnly::beforeLoading();
    const FaceMatch match = faceOfFamily(family, bold, italic);
    if (!match.exact)
        reportMissing("family:" + lower(family), family, match.family,
                      "TrueType font " + family + " not found; drawn with " + match.family + ".");
    auto font = OutlineFont::fromRawFont(match.face, match.family);
    if (!font)
        return strokeFont();
    return keep(key, std::move(font));
}

const Font& FontLibrary::trueTypeFile(const std::string& fileName, const std::vector<std::string>& folders)
{
    const std::string key = "file:" + lower(fileName);
    const auto cached = m_fonts.find(key);
    if (cached != m_fonts.end())
        return *cached->second;
    const FaceMatch match = faceOfFile(folders, fileName);
    if (!match.exact)
        reportMissing(key, fileName, match.family, "TrueType font file " + fileName + " not found; drawn with " + match.family + ".");
    auto font = OutlineFont::fromRawFont(match.face, match.family);
    if (!font)
        return strokeFont();
    return keep(key, std::move(font));
}

}  // namespace wb::render
