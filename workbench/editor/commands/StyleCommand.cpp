// STYLE: makes or changes a text style (its font file, fixed height and width factor) and makes it
// the current one. A font file that is not on the support path is named, since its texts will be
// drawn with the fallback font.
#include <optional>

#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/Cp1251.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/SupportPath.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"
#include "workbench/editor/commands/DrawingCommands.h"
#include "workbench/editor/commands/NumberPrompt.h"
#include "workbench/editor/commands/TextStyleName.h"

namespace wb::editor {
namespace {

// Offered as the default font for a new style, and for an existing one that names no font file.
const char* const NEW_STYLE_FONT = "txt.shx";

struct StyleAnswers {
    std::string name;
    std::string font;
    double height = 0.0;
    double widthFactor = 1.0;
};

// Lets a temporary record judge the name by its own rules, in the code page store() will use, so a
// bad name is refused before the other questions are asked.
bool isValidName(const std::string& utf8)
{
    AcDbTextStyleTableRecord probe;
    return probe.setName(db::utf8ToCp1251(utf8).c_str()) == Acad::eOk;
}

std::optional<std::string> askName(Host& host)
{
    const std::string current = currentTextStyleName(host);
    for (;;) {
        const Reply reply = host.commandLine().ask("\nEnter name of text style <" + current + ">: ", Terminator::EnterOnly);
        if (!reply.isText())
            return std::nullopt;
        // Enter alone keeps the current style's name, which is checked like a typed one.
        const std::string name = reply.text.empty() ? current : reply.text;
        if (isValidName(name))
            return name;
        host.transcript().write("\nInvalid style name \"" + name + "\".");
    }
}

// Stops at the first value the record refuses; true means that all three were accepted.
bool write(AcDbTextStyleTableRecord& record, const StyleAnswers& answers)
{
    return record.setFileName(db::utf8ToCp1251(answers.font).c_str()) == Acad::eOk &&
           record.setTextSize(answers.height) == Acad::eOk &&
           record.setXScale(answers.widthFactor) == Acad::eOk;
}

// Changes the record in place when the style exists, otherwise adds a new one to the table. False
// means that the style could not be opened or a value was refused.
bool store(Host& host, AcDbObjectId existing, const StyleAnswers& answers)
{
    if (existing.isValid()) {
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, existing, AcDb::kForWrite) != Acad::eOk)
            return false;
        auto* record = AcDbTextStyleTableRecord::cast(object);
        // The opened object may turn out not to be a text style; it still has to be closed, so the
        // result is kept until after that.
        const bool written = record && write(*record, answers);
        object->close();
        return written;
    }
    AcDbTextStyleTable* table = nullptr;
    if (host.drawing().getSymbolTable(table, AcDb::kForWrite) != Acad::eOk)
        return false;
    auto* record = new AcDbTextStyleTableRecord;
    // The name and values are set before the record is added, so a refused value never leaves a
    // half-filled style in the table.
    const bool made = record->setName(db::utf8ToCp1251(answers.name).c_str()) == Acad::eOk && write(*record, answers) &&
                      table->add(record) == Acad::eOk;
    // Once added, the record belongs to the table and may only be closed; one that was not added
    // is still ours to delete.
    if (made)
        record->close();
    else
        delete record;
    table->close();
    return made;
}

}  // namespace

void styleCommand(Host& host)
{
    StyleAnswers answers;
    const std::optional<std::string> name = askName(host);
    if (!name)
        return;
    answers.name = *name;
    const db::DatabaseImpl& db = wb::db::impl(host.drawing());
    const AcDbObjectId existing = db.findRecord(db.textStyleTable(), answers.name);
    // Null when no style has this name; the prompts below then offer the defaults for a new style
    // instead of the present values.
    const auto* record = AcDbTextStyleTableRecord::cast(db.peek(existing));
    const std::string font = record && !db::Access::fileName(*record).empty() ? db::Access::fileName(*record) : NEW_STYLE_FONT;
    const Reply file = host.commandLine().ask("\nSpecify font file <" + font + ">: ", Terminator::EnterOnly);
    if (!file.isText())
        return;
    answers.font = file.text.empty() ? font : file.text;
    const double size = record ? record->textSize() : 0.0;
    const auto height = askReal(host, "\nSpecify height of text <" + shownReal(host, size) + ">: ", size, NumberRange::Any);
    if (!height)
        return;
    // A negative height is taken as 0, which TEXT reads as no fixed height: it then asks for one
    // for each text.
    answers.height = *height < 0.0 ? 0.0 : *height;
    const double xScale = record ? record->xScale() : 1.0;
    const auto width = askReal(host, "\nSpecify width factor <" + shownReal(host, xScale) + ">: ", xScale, NumberRange::Positive);
    if (!width)
        return;
    answers.widthFactor = *width;
    // Nothing is written until all the questions are answered, so cancelling any of them leaves
    // the drawing and the current style as they were.
    if (!store(host, existing, answers)) {
        host.transcript().write("\nThe text style \"" + answers.name + "\" could not be written.");
        return;
    }
    // A missing font does not stop the command: the style is already stored and still becomes
    // current.
    if (!host.supportPath().find(answers.font))
        host.transcript().write("\nFont file \"" + answers.font + "\" not found; its texts are drawn with the fallback font.");
    // Looked up again because a new style had no record before store(). TEXTSTYLE then gets the
    // name as the table holds it, with the typed one used only if the record cannot be read.
    const AcDbObjectId stored = db.findRecord(db.textStyleTable(), answers.name);
    const auto* now = AcDbTextStyleTableRecord::cast(db.peek(stored));
    const std::string spelled = now ? db::Access::name(*now) : answers.name;
    host.variables().set("TEXTSTYLE", spelled);
    host.transcript().write("\n\"" + spelled + "\" is now the current text style.");
}

}  // namespace wb::editor
