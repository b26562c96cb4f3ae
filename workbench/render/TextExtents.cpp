#include "workbench/render/TextExtents.h"

#include <memory>
#include <string>
#include <vector>

#include "workbench/db/DatabaseImpl.h"
#include "workbench/render/DrawingContext.h"
#include "workbench/render/EntityText.h"

namespace wb::render {

namespace {

// Texts are measured many at a time, one drawing after another: the context of the last one is
// kept (for each thread) while it is the same drawing, read from the same file, in the same code
// page, with the same fonts.
const DrawingContext& contextFor(const AcDbDatabase& database, FontLibrary& fonts)
{
    struct Kept {
        std::unique_ptr<DrawingContext> context;
        std::string path;
    };
    thread_local Kept kept;
    const db::DatabaseImpl& db = db::impl(database);
    const bool same = kept.context && &kept.context->database == &database && &kept.context->fonts == &fonts &&
                      kept.path == db.path && kept.context->dwgCodepage == db.header().stringOr("DWGCODEPAGE", "ANSI_1252");
    if (!same) {
        kept.context = std::make_unique<DrawingContext>(database, fonts);
        kept.path = db.path;
    }
    return *kept.context;
}

}  // namespace

std::optional<Quad> textExtents(const AcDbEntity& entity, FontLibrary& fonts, bool definitionShowsValue)
{
    const AcDbDatabase* database = entity.database();
    if (!database)
        return std::nullopt;
    return entityTextBox(entity, contextFor(*database, fonts), definitionShowsValue);
}

void findStyleFonts(const AcDbDatabase& drawing, FontLibrary& fonts)
{
    const db::DatabaseImpl& db = db::impl(drawing);
    const DrawingContext context(drawing, fonts);
    for (AcDbObjectId style : db.recordsOf(db.textStyleTable()))
        if (!db.isErased(style))
            context.fontOfStyle(style);
}

void loadCommonGlyphs(const AcDbDatabase& drawing, const DrawingContext& context)
{
    const db::DatabaseImpl& db = db::impl(drawing);
    std::vector<const Font*> fonts{&context.fontOfStyle(AcDbObjectId::kNull)};
    for (AcDbObjectId style : db.recordsOf(db.textStyleTable()))
        if (!db.isErased(style))
            fonts.push_back(&context.fontOfStyle(style));
    for (const Font* font : fonts) {
        for (char32_t ch = U' '; ch <= U'~'; ++ch)
            font->choose(ch);
        for (char32_t ch = U'\u0410'; ch <= U'\u044F'; ++ch)
            font->choose(ch);
        for (char32_t ch : {U'\u0401', U'\u0451', U'\u00B0', U'\u00B1', U'\u2205', U'\u2300'})
            font->choose(ch);
    }
}

}  // namespace wb::render
