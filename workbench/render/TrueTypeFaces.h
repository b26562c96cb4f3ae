// TrueType faces for text styles: by the family a style's xdata names, or by the font file it
// names — on the support path first, then among the fonts fontconfig knows. Qt's font matching
// (fontconfig underneath) substitutes a similar face for a family the system lacks; when even
// that fails, "DejaVu Sans" (Debian's default sans face) stands in.
#pragma once
#include <QRawFont>
#include <optional>
#include <string>
#include <vector>

namespace wb::render {

inline constexpr const char* kFallbackFamily = "DejaVu Sans";

struct FaceMatch {
    QRawFont face;
    std::string family;  // of the face found
    bool exact = false;  // the face asked for, not a substitute
};

// The face of a family, bold and italic as asked.
FaceMatch faceOfFamily(const std::string& family, bool bold, bool italic);
// The face of a font file ("arial.ttf"): the file itself when it is on `folders` or known to
// fontconfig, else the family its name suggests.
FaceMatch faceOfFile(const std::vector<std::string>& folders, const std::string& fileName);
// Whether a style's font file is a TrueType or OpenType file rather than an SHX font.
bool isTrueTypeFileName(const std::string& fileName);

}  // namespace wb::render
