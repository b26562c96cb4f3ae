/*
 * Builds small drawings straight in a database, without going through a DXF file, and supplies the
 * font library to draw them with. A style comes first, because its id is handed to the texts that
 * use it. Entities are filled in through Access or their point list and then appended to model
 * space of the one database the object owns.
 */
#include "test_drawing.h"

#include <gtest/gtest.h>

#include "test_fonts.h"
#include "tests/workbench/db/model_space.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"

using wb::db::Access;

TestDrawing::TestDrawing() : m_db(std::make_unique<AcDbDatabase>()) {}

AcDbObjectId TestDrawing::addStyle(const std::string& name, const std::string& fileName, const std::string& typeface,
                                   const std::string& bigFont)
{
    AcDbTextStyleTable* table = nullptr;
    // EXPECT rather than ASSERT, here and below: ASSERT returns without a value and does not
    // compile in a function that returns one.
    EXPECT_EQ(m_db->getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbTextStyleTableRecord;
    EXPECT_EQ(record->setName(name.c_str()), Acad::eOk);
    Access::fileName(*record) = fileName;
    Access::typeface(*record) = typeface;
    Access::bigFontName(*record) = bigFont;
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    // Once added, the record belongs to the database, so it is closed and not deleted.
    record->close();
    table->close();
    return id;
}

AcDbText* TestDrawing::addText(const TextFields& fields, AcDbObjectId style)
{
    auto* text = new AcDbText;
    Access::text(*text) = fields.text;
    Access::setTextFields(*text, AcGePoint3d(fields.x, fields.y, 0), AcGePoint3d(fields.alignX, fields.alignY, 0), fields.height,
                          fields.rotation, fields.widthFactor, fields.oblique, fields.horizontal, fields.vertical, style);
    Access::generation(*text) = fields.generation;
    appendToModelSpace(*m_db, text);
    return text;
}

AcDbMText* TestDrawing::addMText(const std::string& contents, double x, double y, double height, double width,
                                 int attachment, AcDbObjectId style, double rotation)
{
    auto* mtext = new AcDbMText;
    Access::contents(*mtext) = contents;
    Access::setMTextFields(*mtext, AcGePoint3d(x, y, 0), height, rotation, width, attachment, style);
    appendToModelSpace(*m_db, mtext);
    return mtext;
}

void TestDrawing::addLine(double x1, double y1, double x2, double y2)
{
    auto* line = new wb::db::ForeignEntity("LINE");
    line->points() = {AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)};
    appendToModelSpace(*m_db, line);
}

void TestDrawing::addCross(double x, double y, double size)
{
    addLine(x - size, y, x + size, y);
    addLine(x, y - size, x, y + size);
}

std::unique_ptr<wb::render::FontLibrary> testFonts(const std::string& folder)
{
    std::vector<std::string> folders;
    // An empty name is left out, so that it never becomes a search folder. A given folder stands
    // before the build's data folder in the list.
    if (!folder.empty())
        folders.push_back(folder);
    folders.push_back(buildDataFolder().string());
    auto fonts = std::make_unique<wb::render::FontLibrary>(folders);
    // The sink drops the library's messages, which keeps them out of the test output.
    fonts->setMessageSink([](const std::string&) {});
    return fonts;
}
