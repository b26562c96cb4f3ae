#include "workbench/render/TrueTypeFaces.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QFontInfo>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "workbench/render/SupportPath.h"

namespace wb::render {

namespace {

constexpr qreal kFacePixelSize = 256.0;  // outlines are scaled to text heights later

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A font file fontconfig knows by this file name (any folder, any letter case).
std::optional<std::string> fontconfigFileNamed(const std::string& fileName)
{
    const std::string wanted = lower(fileName);
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    std::optional<std::string> found;
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
            lower(std::filesystem::path(reinterpret_cast<const char*>(file)).filename().string()) == wanted)
            found = reinterpret_cast<const char*>(file);
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

FaceMatch faceOfPath(const std::string& path)
{
    QRawFont face(QString::fromStdString(path), kFacePixelSize);
    return FaceMatch{face, face.familyName().toStdString(), face.isValid()};
}

}  // namespace

bool isTrueTypeFileName(const std::string& fileName)
{
    const std::string extension = lower(std::filesystem::path(fileName).extension().string());
    return extension == ".ttf" || extension == ".ttc" || extension == ".otf";
}

FaceMatch faceOfFamily(const std::string& family, bool bold, bool italic)
{
    QFont font(QString::fromStdString(family));
    font.setBold(bold);
    font.setItalic(italic);
    font.setPixelSize(static_cast<int>(kFacePixelSize));
    const QFontInfo info(font);
    const bool exact = info.family().compare(QString::fromStdString(family), Qt::CaseInsensitive) == 0;
    QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid()) {
        QFont fallback(QString::fromLatin1(kFallbackFamily));
        fallback.setPixelSize(static_cast<int>(kFacePixelSize));
        face = QRawFont::fromFont(fallback);
    }
    return FaceMatch{face, face.familyName().toStdString(), exact && face.isValid()};
}

FaceMatch faceOfFile(const std::vector<std::string>& folders, const std::string& fileName)
{
    if (const auto onPath = findFontFile(folders, fileName, ".ttf")) {
        FaceMatch match = faceOfPath(*onPath);
        if (match.exact)
            return match;
    }
    std::string portable = fileName;
    std::replace(portable.begin(), portable.end(), '\\', '/');
    const std::string baseName = std::filesystem::path(portable).filename().string();
    if (const auto known = fontconfigFileNamed(baseName)) {
        FaceMatch match = faceOfPath(*known);
        if (match.exact)
            return match;
    }
    FaceMatch guess = faceOfFamily(std::filesystem::path(baseName).stem().string(), false, false);
    guess.exact = false;
    return guess;
}

}  // namespace wb::render
