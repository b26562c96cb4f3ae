#include "workbench/render/TextExtents.h"

#include "workbench/db/DatabaseImpl.h"
#include "workbench/render/DrawingContext.h"
#include "workbench/render/EntityText.h"

namespace wb::render {

std::optional<Quad> textExtents(const AcDbEntity& entity, FontLibrary& fonts, bool definitionShowsValue)
{
    const AcDbDatabase* database = entity.database();
    if (!database)
        return std::nullopt;
    const DrawingContext context(*database, fonts);
    return entityTextBox(entity, context, definitionShowsValue);
}

void findStyleFonts(const AcDbDatabase& drawing, FontLibrary& fonts)
{
    const db::DatabaseImpl& db = db::impl(drawing);
    const DrawingContext context(drawing, fonts);
    for (AcDbObjectId style : db.recordsOf(db.textStyleTable()))
        if (!db.isErased(style))
            context.fontOfStyle(style);
}

}  // namespace wb::render
