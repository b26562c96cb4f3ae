/*
 * Owns the single open drawing and makes it the host's working database. A graphics flush takes
 * the modified ids from the drawing's database and hands them to the display. Strings sent for
 * execution are converted from Windows-1251 to UTF-8 and wait in the command line's queue.
 */
#include "workbench/editor/DocumentManager.h"

#include "host/dbmain.h"
#include "workbench/db/Cp1251.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Display.h"

namespace wb::editor {

Acad::ErrorStatus GraphicsFlush::queueForGraphicsFlush()
{
    // Every change is queued by the database as it is closed; there is nothing more to note.
    return Acad::eOk;
}

Acad::ErrorStatus GraphicsFlush::flushGraphics()
{
    AcDbDatabase* drawing = m_document.database();
    if (!drawing)
        return Acad::eNoDatabase;
    m_display.flushed(wb::db::impl(*drawing).takeModified());
    return Acad::eOk;
}

Document::Document(std::unique_ptr<AcDbDatabase> drawing, std::string path, Display& display)
    : m_drawing(std::move(drawing)), m_path(std::move(path)), m_flush(*this, display)
{
}

Document::~Document() = default;

DocumentManager::DocumentManager(Display& display) : m_display(display) {}

DocumentManager::~DocumentManager()
{
    // The working database may have been switched since open(), so it is cleared just when it
    // still points at the drawing about to be destroyed.
    if (m_current && acdbHostApplicationServices()->workingDatabase() == m_current->database())
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

void DocumentManager::open(std::unique_ptr<AcDbDatabase> drawing, std::string path)
{
    auto next = std::make_unique<Document>(std::move(drawing), std::move(path), m_display);
    // Switched before the assignment below destroys the old document, so that the working database
    // does not point at a freed drawing in between.
    acdbHostApplicationServices()->setWorkingDatabase(next->database());
    m_current = std::move(next);
}

Acad::ErrorStatus DocumentManager::sendStringToExecute(AcApDocument* document, const char* text, bool, bool,
                                                       bool echoString)
{
    if (!text || !m_commandLine)
        return Acad::eInvalidInput;
    // A null document stands for the current one.
    if (document && document != m_current.get())
        return Acad::eNotApplicable;
    m_commandLine->queue(db::cp1251ToUtf8(text), echoString);
    return Acad::eOk;
}

}  // namespace wb::editor
