/*
 * Connects a workbench host to scripted input and a captured transcript, and fills its drawing
 * with what the add-on tests work on. New entities for a space go through Append, while styles and
 * blocks are added to symbol tables that are opened for writing and closed again before the helper
 * returns. Properties such as a typeface or a reference's block are written through
 * wb::db::Access. Tests get object ids back and reach the objects through these.
 */
#include "addon_host_test.h"

#include "host/acedads.h"
#include "tests/workbench/db/model_space.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/Transcript.h"

AddonHostTest::AddonHostTest() {
  m_host.commandLine().setInput(&m_input);
  m_host.transcript().setSink([this](std::string_view text) { m_transcript.append(text); });
}

// The input is detached first, so the host holds no pointer to it while the members are being
// destroyed, whatever their order.
AddonHostTest::~AddonHostTest() { m_host.commandLine().setInput(nullptr); }

AcDbObjectId AddonHostTest::Append(AcDbEntity* entity, const char* space) {
  return appendToSpace(Drawing(), entity, space);
}

AcDbObjectId AddonHostTest::AddText(const char* text, AcGePoint3d position, double height) {
  return Append(new AcDbText(position, text, AcDbObjectId::kNull, height, 0.0));
}

AcDbObjectId AddonHostTest::AddStyle(const char* name, const char* fileName, double obliquingAngle, double xScale,
                                     const char* typeface, int charset) {
  AcDbTextStyleTable* table = nullptr;
  EXPECT_EQ(Drawing().getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbTextStyleTableRecord();
  record->setName(name);
  record->setFileName(fileName);
  record->setObliquingAngle(obliquingAngle);
  record->setXScale(xScale);
  // Without a typeface the style keeps just its font file, and charset is ignored. Otherwise
  // charset goes into the bits from 8 upwards: 204 is stored as 204 * 256 = 52224.
  if (typeface != nullptr) {
    wb::db::Access::typeface(*record) = typeface;
    wb::db::Access::fontFlags(*record) = charset << 8;
  }
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  record->close();
  table->close();
  return id;
}

AcDbObjectId AddonHostTest::AddBlock(const char* name, AcDbEntity* entity, AcDbObjectId& entityId) {
  AcDbBlockTable* table = nullptr;
  EXPECT_EQ(Drawing().getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(name);
  AcDbObjectId blockId;
  EXPECT_EQ(table->add(blockId, block), Acad::eOk);
  // The block is already in the table when it takes the entity. The entity is closed here, so the
  // caller goes on with entityId and not with its pointer.
  EXPECT_EQ(block->appendAcDbEntity(entityId, entity), Acad::eOk);
  entity->close();
  block->close();
  table->close();
  return blockId;
}

AcDbObjectId AddonHostTest::AddReference(AcDbObjectId block, AcGePoint3d at) {
  auto* reference = new AcDbBlockReference();
  wb::db::Access::block(*reference) = block;
  wb::db::Access::position(*reference) = at;
  return Append(reference);
}

// The entity must not be open when this is called, or opening it for writing fails. The layer is
// shared: any other entity on "Frozen plan" is affected as well.
void AddonHostTest::OnLockedLayer(AcDbObjectId id) {
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
  wb::db::Access::layer(*entity) = "Frozen plan";
  entity->close();
  wb::db::impl(Drawing()).layers().set("Frozen plan", {false, true});
}

bool AddonHostTest::IsErased(AcDbObjectId id) { return wb::db::impl(Drawing()).isErased(id); }

void AddonHostTest::NameOf(AcDbObjectId id, ads_name& name) { EXPECT_EQ(acdbGetAdsName(name, id), Acad::eOk); }

void AddonHostTest::SetVariable(const char* name, const wb::editor::VarValue& value) {
  EXPECT_EQ(m_host.variables().set(name, value), std::nullopt) << name;
}
