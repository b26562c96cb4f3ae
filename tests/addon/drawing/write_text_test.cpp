// Writing the panel's state into the text in hand by its class, Cancel's restore, erasing an
// empty line, and what happens to an object that cannot be opened.
#include <gtest/gtest.h>

#include <tuple>

#include "drawing/write_text.h"
#include "text_in_hand.h"
#include "workbench/db/Access.h"
#include "workbench/editor/Display.h"

namespace {

using wb::db::Access;

// Puts an object into the drawing, describes it in the global CurrentText record, runs the write
// and reads the object back with Peek. The record carries both the target and the values: the
// entity name and class name select what is written to, the remaining fields say what to write.
// The base fixture resets CurrentText and NextLineOffset before each test, so a field that a test
// does not set has its load value. SetProperties overwrites the alignment point, so a test that
// needs another one must set it afterwards.
class WriteText : public TextInHandTest {
 protected:
  void TakeInHand(AcDbObjectId id, const char* className) {
    NameOf(id, CurrentText.entityName);
    CurrentText.className = className;
  }

  // The record as the panel would leave it after the user set every property.
  void SetProperties(const char* text) {
    CurrentText.text = text;
    CurrentText.height = 5.0;
    CurrentText.rotation = 0.5;
    CurrentText.widthFactor = 0.8;
    CurrentText.oblique = 0.2617993877991494;
    // Position and alignment point differ on purpose, so the value read back shows which of the
    // two the write used.
    CurrentText.position = AcGePoint3d(10, 10, 0);
    CurrentText.alignmentPoint = AcGePoint3d(3, 4, 0);
  }

  // Takes the base class, so the same reader serves attributes and attribute definitions. The text
  // string is left out because a definition receives the line as its tag instead.
  static auto Properties(const AcDbText& t) {
    return std::tuple(t.height(), t.rotation(), t.widthFactor(), t.oblique(), int(t.horizontalMode()), t.position(),
                      t.alignmentPoint());
  }

  // The two strings stand for the offset boxes; after a write to a single-line text they come back
  // as NextLineOffset 4.5 and -7. The style is null unless a test passes one.
  void Apply(AcDbObjectId style = AcDbObjectId::kNull) { ApplyStateToEntity(PanelState{style, "4.5", "-7"}); }
};

TEST_F(WriteText, TextGetsEveryPropertyAndSitsOnItsAnchorWhenCentred) {
  const AcDbObjectId romans = AddStyle("Romans", "romans.shx");
  const AcDbObjectId id = AddText("old", {10, 10, 0});
  TakeInHand(id, "AcDbText");
  SetProperties("new");
  CurrentText.horizontalMode = 1;
  Apply(romans);
  EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.textString(); }), "new");
  // With mode 1 the alignment point becomes the position (10, 10), and the record's own (3, 4) is
  // dropped.
  EXPECT_EQ(Peek<AcDbText>(id, Properties),
            std::tuple(5.0, 0.5, 0.8, 0.2617993877991494, 1, AcGePoint3d(10, 10, 0), AcGePoint3d(10, 10, 0)));
  EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.textStyle(); }), romans);
  EXPECT_EQ(CurrentText.styleName, "Romans");
  // The offset boxes are read back after each write.
  EXPECT_EQ(NextLineOffset.x, 4.5);
  EXPECT_EQ(NextLineOffset.y, -7.0);
}

TEST_F(WriteText, LeftTextKeepsTheAlignmentPointOfTheRecord) {
  const AcDbObjectId id = AddText("old", {10, 10, 0});
  TakeInHand(id, "AcDbText");
  SetProperties("new");
  Apply();
  // The horizontal mode is still 0 from the reset, so (3, 4) is written as it stands and not
  // replaced by the position.
  EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.alignmentPoint(); }), AcGePoint3d(3, 4, 0));
}

TEST_F(WriteText, AttributeGetsTheTextSetters) {
  auto* attribute = new AcDbAttribute();
  attribute->setTag("NR");
  const AcDbObjectId id = Append(attribute);
  TakeInHand(id, "AcDbAttribute");
  SetProperties("17");
  Apply();
  // The line goes into the attribute's value, and its tag must survive the write.
  EXPECT_EQ(Peek<AcDbAttribute>(id, [](const AcDbAttribute& a) { return std::pair(a.textString(), a.tag()); }),
            std::pair(std::string("17"), std::string("NR")));
  EXPECT_EQ(Peek<AcDbText>(id, Properties),
            std::tuple(5.0, 0.5, 0.8, 0.2617993877991494, 0, AcGePoint3d(10, 10, 0), AcGePoint3d(3, 4, 0)));
}

// Files of other programs omit the alignment point of a left text: centring or right-aligning
// must put it on the anchor, not leave the object drawn at 0,0.
TEST_F(WriteText, CentredOrRightSingleLineObjectsOfEveryClassSitOnTheirAnchor) {
  const std::string classNames[] = {"AcDbText", "AcDbAttribute", "AcDbAttributeDefinition"};
  for (const std::string& className : classNames) {
    for (const int mode : {1, 2}) {
      AcDbText* made = className == "AcDbAttribute"             ? new AcDbAttribute()
                       : className == "AcDbAttributeDefinition" ? new AcDbAttributeDefinition()
                                                                : new AcDbText();
      made->setPosition({10, 10, 0});
      const AcDbObjectId id = Append(made);
      TakeInHand(id, className.c_str());
      SetProperties("X");
      // Has to follow SetProperties, which would put (3, 4) back.
      CurrentText.alignmentPoint = AcGePoint3d(0, 0, 0);  // as read from a file without group 11
      CurrentText.horizontalMode = mode;
      Apply();
      EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.alignmentPoint(); }), AcGePoint3d(10, 10, 0))
          << className << " mode " << mode;
    }
  }
}

TEST_F(WriteText, FreeAttributeDefinitionTakesTheLineAsItsTag) {
  auto* definition = new AcDbAttributeDefinition();
  definition->setTag("OLD");
  definition->setTextString("default");
  const AcDbObjectId id = Append(definition);
  TakeInHand(id, "AcDbAttributeDefinition");
  SetProperties("NEWTAG");
  Apply();
  // For a definition the line replaces the tag, and the default text must stay as it was; the
  // height below shows that the other properties are still written.
  EXPECT_EQ(Peek<AcDbAttributeDefinition>(
                id, [](const AcDbAttributeDefinition& d) { return std::pair(d.tag(), d.textString()); }),
            std::pair(std::string("NEWTAG"), std::string("default")));
  EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return t.height(); }), 5.0);
}

TEST_F(WriteText, MTextIgnoresSlantWidthAndJustificationAndFollowsTheAnchor) {
  auto* mtext = new AcDbMText();
  // The attachment starts as 1 and must still be 1 after a write with horizontal mode 2, which
  // shows that justification is not carried over to multi-line text.
  Access::setMTextFields(*mtext, {0, 0, 0}, 2.5, 0.0, 40.0, 1, AcDbObjectId::kNull);
  const AcDbObjectId id = Append(mtext);
  TakeInHand(id, "AcDbMText");
  SetProperties("\\Lnew");
  CurrentText.horizontalMode = 2;
  Apply();
  const auto written = Peek<AcDbMText>(id, [](const AcDbMText& m) {
    return std::tuple(m.contents(), m.textHeight(), m.rotation(), m.location(), Access::attachment(m));
  });
  EXPECT_EQ(written, std::tuple(std::string("\\Lnew"), 5.0, 0.5, AcGePoint3d(10, 10, 0), 1));
}

TEST_F(WriteText, DimensionReceivesOnlyItsOverride) {
  auto* dimension = new AcDbRotatedDimension();
  const AcDbObjectId id = Append(dimension);
  // A dimension is reached through containerName; entityName is not filled in here.
  NameOf(id, CurrentText.containerName);
  CurrentText.inDimension = true;
  CurrentText.nested = true;
  SetProperties("<> max");
  const int regens = m_host.display().regenCount();
  Apply();
  EXPECT_EQ(Peek<AcDbDimension>(id, [](const AcDbDimension& d) { return d.dimensionText(); }), "<> max");
  // The record is marked nested, which for a text causes a regeneration, yet a dimension's write
  // must not cause one. The offset boxes are not read on this path either: x stays 0 although
  // Apply passes "4.5".
  EXPECT_EQ(m_host.display().regenCount(), regens);
  EXPECT_EQ(NextLineOffset.x, 0.0);
}

TEST_F(WriteText, EveryWriteIsFlushedAndATextInABlockRegeneratesTheDrawing) {
  const AcDbObjectId id = AddText("old", {0, 0, 0});
  TakeInHand(id, "AcDbText");
  SetProperties("a");
  const int flushes = m_host.display().flushCount();
  const int regens = m_host.display().regenCount();
  Apply();
  // Only growth is required, so a write may flush more than once; the regeneration count below is
  // exact, unchanged for a free-standing text and one more for a nested one.
  EXPECT_GT(m_host.display().flushCount(), flushes);
  EXPECT_EQ(m_host.display().regenCount(), regens);

  CurrentText.nested = true;
  Apply();
  EXPECT_EQ(m_host.display().regenCount(), regens + 1);
}

TEST_F(WriteText, CancelRestoreWritesOnlyTheText) {
  const AcDbObjectId id = AddText("typed", {0, 0, 0});
  TakeInHand(id, "AcDbText");
  SetProperties("typed");
  WriteTextStringToEntity("original");
  // The record holds height 5.0, but the text must still have the 2.5 it was created with, so
  // nothing except the string was written.
  EXPECT_EQ(Peek<AcDbText>(id, [](const AcDbText& t) { return std::pair(t.textString(), t.height()); }),
            std::pair(std::string("original"), 2.5));
}

// Only a free-standing TEXT or MTEXT goes when left empty: an empty attribute value is normal,
// and a text of a block definition belongs to every reference.
TEST_F(WriteText, EraseIfEmptyErasesOnlyAFreeStandingEmptyTextAndEmptiesTheRecordEitherWay) {
  const AcDbObjectId kept = AddText("kept", {0, 0, 0});
  const AcDbObjectId empty = AddText("", {0, 10, 0});
  auto* mtext = new AcDbMText();
  const AcDbObjectId emptyMText = Append(mtext);
  auto* attribute = new AcDbAttribute();
  attribute->setTag("NR");
  const AcDbObjectId emptyAttribute = Append(attribute);
  // Filled in by AddBlock with the id of the text inside the block definition, which is the object
  // tested, not the reference.
  AcDbObjectId inBlock;
  AddReference(AddBlock("PLATE", new AcDbText({0, 0, 0}, ""), inBlock), {50, 50, 0});
  ads_name name;
  struct Case {
    AcDbObjectId id;
    const char* panelText;
    bool erased;
  };
  for (const Case c : {Case{kept, "kept", false}, Case{empty, "", true}, Case{emptyMText, "", true},
                       Case{emptyAttribute, "", false}, Case{inBlock, "", false}}) {
    // Set again for each case, so the check below proves that the record is emptied even when the
    // object is kept.
    CurrentText.text = "something";
    NameOf(c.id, name);
    // The result is true in all five cases, so it does not tell whether the object was erased;
    // IsErased has to be asked for that.
    EXPECT_TRUE(EraseIfEmpty(name, c.panelText));
    EXPECT_EQ(IsErased(c.id), c.erased);
    EXPECT_EQ(CurrentText.text, "");
  }
}

TEST_F(WriteText, AnObjectThatCannotBeOpenedIsLeftAlone) {
  const AcDbObjectId erased = AddText("gone", {0, 0, 0});
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, erased, AcDb::kForWrite), Acad::eOk);
  entity->erase(true);
  // Closed before the write is tried, so that the erased state alone keeps the object from being
  // changed, not an open still pending.
  entity->close();
  TakeInHand(erased, "AcDbText");
  SetProperties("new");
  Apply();
  WriteTextStringToEntity("x");
  EXPECT_EQ(Peek<AcDbText>(erased, [](const AcDbText& t) { return t.textString(); }), "gone");

  // An object someone else holds open for write.
  const AcDbObjectId busy = AddText("busy", {0, 0, 0});
  TakeInHand(busy, "AcDbText");
  ASSERT_EQ(acdbOpenAcDbEntity(entity, busy, AcDb::kForWrite), Acad::eOk);
  // Runs while the object is still open for write; closing it first would let the write through
  // and the case would test nothing.
  Apply();
  entity->close();
  EXPECT_EQ(Peek<AcDbText>(busy, [](const AcDbText& t) { return t.textString(); }), "busy");
}

}  // namespace
