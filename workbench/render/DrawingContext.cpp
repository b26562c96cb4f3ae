#include "workbench/render/DrawingContext.h"

#include <filesystem>

#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"

namespace wb::render {

namespace {

// The TrueType xdata packs italic and bold above the charset and pitch bytes.
constexpr int kItalicFlag = 0x01000000;
constexpr int kBoldFlag = 0x02000000;

}  // namespace

DrawingContext::DrawingContext(const AcDbDatabase& db, FontLibrary& library)
    : database(db), fonts(library), dwgCodepage(wb::db::impl(db).header().stringOr("DWGCODEPAGE", "ANSI_1252")),
      folder(wb::db::impl(db).path.empty() ? std::string()
                                    : std::filesystem::path(wb::db::impl(db).path).parent_path().string()),
      codePage(library.codePage(dwgCodepage))
{
}

const AcDbObject* DrawingContext::styleRecord(AcDbObjectId style) const
{
    const wb::db::DatabaseImpl& db = wb::db::impl(database);
    const AcDbObject* record = db.peek(style);
    if (!record || !record->isKindOf(AcDbTextStyleTableRecord::desc()))
        record = db.peek(db.findRecord(db.textStyleTable(), db.header().stringOr("TEXTSTYLE", "Standard")));
    if (!record || !record->isKindOf(AcDbTextStyleTableRecord::desc()))
        return nullptr;
    return record;
}

const Font& DrawingContext::fontOfStyle(AcDbObjectId style) const
{
    FontRequest request;
    request.fileName = "txt";
    if (const auto* record = static_cast<const AcDbTextStyleTableRecord*>(styleRecord(style))) {
        request.fileName = wb::db::Access::fileName(*record);
        request.bigFontName = wb::db::Access::bigFontName(*record);
        request.typeface = wb::db::Access::typeface(*record);
        const int flags = wb::db::Access::fontFlags(*record);
        request.bold = (flags & kBoldFlag) != 0;
        request.italic = (flags & kItalicFlag) != 0;
    }
    return fonts.fontFor(request, dwgCodepage, folder);
}

const Font& DrawingContext::fontOfFormat(AcDbObjectId style, const std::string& family, const std::string& file,
                                         bool bold, bool italic) const
{
    if (!family.empty())
        return fonts.trueTypeFamily(family, bold, italic);
    if (!file.empty()) {
        FontRequest request;
        request.fileName = file;
        return fonts.fontFor(request, dwgCodepage, folder);
    }
    return fontOfStyle(style);
}

double DrawingContext::effectiveHeight(double height, AcDbObjectId style) const
{
    if (height > 0.0)
        return height;
    if (const auto* record = static_cast<const AcDbTextStyleTableRecord*>(styleRecord(style)))
        if (record->textSize() > 0.0)
            return record->textSize();
    const double textSize = wb::db::impl(database).header().realOr("TEXTSIZE", 2.5);
    return textSize > 0.0 ? textSize : 2.5;
}

}  // namespace wb::render
