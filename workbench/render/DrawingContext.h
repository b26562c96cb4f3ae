// What laying out the text of one drawing needs besides the entity: the drawing, its code
// page, its folder (searched for fonts first) and the fonts.
#pragma once
#include <memory>
#include <string>

#include "host/dbmain.h"
#include "workbench/render/CodePage.h"
#include "workbench/render/FontLibrary.h"

namespace wb::render {

struct DrawingContext {
    DrawingContext(const AcDbDatabase& database, FontLibrary& fonts);

    const AcDbDatabase& database;
    FontLibrary& fonts;
    std::string dwgCodepage;
    std::string folder;
    std::shared_ptr<const CodePage> codePage;

    // The font of a text style record (the current style when the id is null or not a style).
    const Font& fontOfStyle(AcDbObjectId style) const;
    // A font named in MTEXT (\f family, \F file), else the style's.
    const Font& fontOfFormat(AcDbObjectId style, const std::string& family, const std::string& file, bool bold,
                             bool italic) const;
    // A height of 0 means the style's fixed height, else the drawing's TEXTSIZE.
    double effectiveHeight(double height, AcDbObjectId style) const;

private:
    const AcDbObject* styleRecord(AcDbObjectId style) const;
};

}  // namespace wb::render
