#include "editor_fixture.h"
#include "tests/workbench/db/model_space.h"

#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/db/Stub.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/Transcript.h"

using wb::db::Access;

wb::editor::Answer ListedAnswers::nextAnswer(const wb::editor::Prompt& waiting)
{
    prompts.push_back(waiting.text);
    if (lines.empty())
        return wb::editor::Answer::end();
    std::string line = std::move(lines.front());
    lines.pop_front();
    return line == "<esc>" ? wb::editor::Answer::cancel() : wb::editor::Answer::line(line);
}

EditorFixture::EditorFixture()
{
    host.transcript().setSink([this](std::string_view text) { transcript += text; });
    host.commandLine().setInput(&input);
}

EditorFixture::~EditorFixture() { host.commandLine().setInput(nullptr); }

void EditorFixture::type(const std::string& command, std::deque<std::string> answers)
{
    input.lines = std::move(answers);
    host.commandLine().runTyped(command);
}

AcDbObjectId EditorFixture::modelSpace() { return wb::db::impl(drawing()).modelSpace(); }
AcDbObjectId EditorFixture::paperSpace() { return wb::db::impl(drawing()).paperSpace(); }

AcDbObjectId EditorFixture::addEntity(AcDbObjectId block, AcDbEntity* entity)
{
    wb::db::DatabaseImpl& db = wb::db::impl(drawing());
    const AcDbObjectId id = db.add(std::unique_ptr<AcDbObject>(entity), block);
    Access::entities(*static_cast<AcDbBlockTableRecord*>(db.stubOf(block)->object())).push_back(id);
    return id;
}

AcDbObjectId EditorFixture::addText(AcDbObjectId block, const AcGePoint3d& at, const std::string& utf8, double height)
{
    auto* text = new AcDbText;
    Access::text(*text) = utf8;
    Access::setTextFields(*text, at, at, height, 0.0, 1.0, 0.0, AcDb::kTextLeft, AcDb::kTextBase, AcDbObjectId::kNull);
    return addEntity(block, text);
}

AcDbObjectId EditorFixture::addMText(AcDbObjectId block, const AcGePoint3d& at, const std::string& utf8, double height)
{
    auto* mtext = new AcDbMText;
    Access::contents(*mtext) = utf8;
    Access::setMTextFields(*mtext, at, height, 0.0, 0.0, 1, AcDbObjectId::kNull);
    return addEntity(block, mtext);
}

AcDbObjectId EditorFixture::addLine(AcDbObjectId block, const AcGePoint3d& from, const AcGePoint3d& to)
{
    return addEntity(block, new AcDbLine(from, to));
}

AcDbObjectId EditorFixture::addBlock(const std::string& name)
{
    wb::db::DatabaseImpl& db = wb::db::impl(drawing());
    auto record = std::make_unique<AcDbBlockTableRecord>();
    Access::name(*record) = name;
    const AcDbObjectId id = db.add(std::move(record), db.blockTable());
    Access::records(*static_cast<AcDbBlockTable*>(db.stubOf(db.blockTable())->object())).push_back(id);
    return id;
}

AcDbObjectId EditorFixture::addInsert(AcDbObjectId into, AcDbObjectId block, const AcGePoint3d& at, double scale,
                                      double rotation)
{
    auto* reference = new AcDbBlockReference;
    Access::block(*reference) = block;
    Access::position(*reference) = at;
    Access::scale(*reference)[0] = Access::scale(*reference)[1] = Access::scale(*reference)[2] = scale;
    Access::rotation(*reference) = rotation;
    return addEntity(into, reference);
}

AcDbObjectId EditorFixture::addAttribute(AcDbObjectId insert, const AcGePoint3d& at, const std::string& utf8)
{
    wb::db::DatabaseImpl& db = wb::db::impl(drawing());
    auto attribute = std::make_unique<AcDbAttribute>();
    Access::text(*attribute) = utf8;
    Access::setTextFields(*attribute, at, at, 2.5, 0.0, 1.0, 0.0, AcDb::kTextLeft, AcDb::kTextBase,
                          AcDbObjectId::kNull);
    const AcDbObjectId id = db.add(std::move(attribute), insert);
    Access::attributes(*static_cast<AcDbBlockReference*>(db.stubOf(insert)->object())).push_back(id);
    return id;
}

AcDbObjectId EditorFixture::addDimension(AcDbObjectId into, AcDbObjectId block)
{
    auto* dimension = new AcDbRotatedDimension;
    Access::block(*dimension) = block;
    return addEntity(into, dimension);
}

AcDbObjectId EditorFixture::appendText(const AcGePoint3d& at, const char* cp1251, double height)
{
    return appendToModelSpace(drawing(), new AcDbText(at, cp1251, AcDbObjectId::kNull, height, 0.0));
}
