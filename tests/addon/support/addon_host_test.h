// A running workbench host with a new metric drawing and a scripted command line, for the
// add-on's white-box tests, with helpers that build the drawing through the host's classes.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "host/acedads.h"
#include "host/adsdef.h"
#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "scripted_input.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/SystemVariables.h"

class AddonHostTest : public ::testing::Test {
 protected:
  AddonHostTest();
  ~AddonHostTest() override;

  AcDbDatabase& Drawing() { return m_host.drawing(); }

  // Appends to model space (or paper space) and closes the entity.
  AcDbObjectId Append(AcDbEntity* entity, const char* space = "*Model_Space");
  // A left-justified TEXT (Windows-1251 text) at `position`.
  AcDbObjectId AddText(const char* text, AcGePoint3d position, double height = 2.5);
  // A text style with an SHX file, or with a TrueType face when `typeface` is given.
  AcDbObjectId AddStyle(const char* name, const char* fileName, double obliquingAngle = 0.0, double xScale = 1.0,
                        const char* typeface = nullptr, int charset = 0);
  // A named block holding `entity`, and a reference to a block at `at` in model space.
  AcDbObjectId AddBlock(const char* name, AcDbEntity* entity, AcDbObjectId& entityId);
  AcDbObjectId AddReference(AcDbObjectId block, AcGePoint3d at);

  // Opens for read (also an erased object), copies what `read` wants, closes.
  template <class Entity, class Read>
  auto Peek(AcDbObjectId id, Read read) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead, true), Acad::eOk);
    const Entity* entity = Entity::cast(object);
    EXPECT_NE(entity, nullptr);
    auto value = read(*entity);
    object->close();
    return value;
  }

  // Puts the entity on the layer "Frozen plan" and locks that layer.
  void OnLockedLayer(AcDbObjectId id);

  bool IsErased(AcDbObjectId id);
  static void NameOf(AcDbObjectId id, ads_name& name);

  // The command-line transcript so far (UTF-8).
  const std::string& Transcript() const { return m_transcript; }
  void SetVariable(const char* name, const wb::editor::VarValue& value);

  wb::editor::Host m_host;
  ScriptedInput m_input;

 private:
  std::string m_transcript;
};
