#pragma once
// Writes new tags in the drawing's own style: its line end and group-code padding for text
// files, its code width for binary ones.
#include <string>
#include <string_view>

#include "workbench/dxf/Tag.h"

namespace wb::dxf {

class Document;

struct TagStyle {
    Format format = Format::Ascii;
    std::string_view lineEnd = "\n";
    bool padCodes = true;  // "  0" rather than "0"
};

TagStyle styleOf(const Document& doc);

// A tag to write: its group code and its value as DXF text ("2.5", "1", "LINE", hex for
// binary chunks). Binary files get the value converted to the code's binary form.
struct NewTag {
    int code;
    std::string value;
};

void appendTag(std::string& out, const TagStyle& style, const NewTag& tag);
// Only the value part of a tag, as it stands between the group code and the next tag.
void appendValue(std::string& out, const TagStyle& style, const NewTag& tag);

}  // namespace wb::dxf
