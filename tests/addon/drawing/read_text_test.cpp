// Reading the picked or pre-selected object into the text in hand, by kind and justification,
// and taking another object's text.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/read_text.h"
#include "drawing/style_records.h"
#include "text_in_hand.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/ForeignEntity.h"

namespace {

using wb::db::Access;

// Brings an object into CurrentText by both routes, a pick answered from scripted input and a
// pre-selected entity name, so a test can compare what each of them stores.
class ReadText : public TextInHandTest {
 protected:
  // A TEXT of that justification with its alignment point at `anchor`.
  AcDbObjectId AddJustified(int mode, AcGePoint3d insertion, AcGePoint3d anchor) {
    // Insertion and anchor are given separately so that a test can tell which of the two was read.
    auto* text = new AcDbText(insertion, "Justified", AcDbObjectId::kNull, 2.5, 0.0);
    text->setHorizontalMode(static_cast<AcDb::TextHorzMode>(mode));
    text->setAlignmentPoint(anchor);
    return Append(text);
  }

  // ReadPreselectedText takes no argument: the entity name has to be in the text in hand before
  // the call.
  void Preselect(AcDbObjectId id) {
    NameOf(id, CurrentText.entityName);
    ReadPreselectedText();
  }

  // Picks at a point of the drawing, as a user answering the prompt.
  PickOutcome PickAt(const char* point) {
    // The answer is queued first, because the prompt asks for it during the call.
    m_input.Type(point);
    return PickTextForEdit();
  }

  AcDbObjectId AddLine(AcGePoint3d from, AcGePoint3d to) {
    // An entity of a kind the panel does not edit; its two points give the pick something to hit.
    auto* line = new wb::db::ForeignEntity("LINE");
    line->points() = {from, to};
    return Append(line);
  }
};

TEST_F(ReadText, CentredTextIsAnchoredOnItsAlignmentPointPickedOrPreselected) {
  // The insertion point lies far from the anchor. The pick at (20, 11) still finds the text, as a
  // centred text stands at its alignment point.
  const AcDbObjectId text = AddJustified(1, {100, 100, 0}, {20, 10, 0});
  ASSERT_EQ(PickAt("20,11"), PICK_READ);
  EXPECT_EQ(CurrentText.horizontalMode, 1);
  EXPECT_EQ(CurrentText.position, AcGePoint3d(20, 10, 0));
  EXPECT_FALSE(CurrentText.nested);

  // Clears what the pick has read, so the second half cannot pass on values left from the first.
  CurrentText = CurrentTextRecord{};
  Preselect(text);
  EXPECT_EQ(CurrentText.horizontalMode, 1);
  EXPECT_EQ(CurrentText.position, AcGePoint3d(20, 10, 0));
  EXPECT_EQ(CurrentText.text, "Justified");
  EXPECT_EQ(CurrentText.originalText, "Justified");
  EXPECT_EQ(CurrentText.className, "AcDbText");
}

TEST_F(ReadText, MiddleTextKeepsItsModeWhenPickedAndStartsLeftWhenPreselected) {
  const AcDbObjectId text = AddJustified(4, {14, 9, 0}, {20, 10, 0});
  ASSERT_EQ(PickAt("20,10.5"), PICK_READ);
  EXPECT_EQ(CurrentText.horizontalMode, 4);
  EXPECT_EQ(CurrentText.position, AcGePoint3d(20, 10, 0));

  // The same text without a pick gives mode 0 and the insertion point (14, 9), while the anchor
  // (20, 10) is kept only as the alignment point. The record still holds mode 4 from the pick, so
  // the reading must overwrite it.
  Preselect(text);
  EXPECT_EQ(CurrentText.horizontalMode, 0);
  EXPECT_EQ(CurrentText.position, AcGePoint3d(14, 9, 0));
  EXPECT_EQ(CurrentText.alignmentPoint, AcGePoint3d(20, 10, 0));
}

TEST_F(ReadText, SingleLineTextPropertiesAndTheStyleAngleWrittenBack) {
  // The factor is pi / 180: 15 degrees are about 0.2618 radians. The style gets this angle while
  // the text itself keeps 0.
  const double fifteen = 15 * 0.017453292519943295;
  const AcDbObjectId style = AddStyle("Slanted", "txt.shx", fifteen);
  auto* text = new AcDbText({0, 0, 0}, "Props", style, 3.5, 0.5);
  text->setWidthFactor(0.7);
  Preselect(Append(text));
  EXPECT_EQ(CurrentText.height, 3.5);
  EXPECT_EQ(CurrentText.rotation, 0.5);
  EXPECT_EQ(CurrentText.widthFactor, 0.7);
  EXPECT_EQ(CurrentText.oblique, 0.0);
  EXPECT_EQ(CurrentText.styleName, "Slanted");
  // The style now has the text's own angle, so the panel's fallback to it gives 0 back.
  double angle = -1.0;
  // The variable starts at -1, so 0 shows that the call has written it; about 0.2618 would mean
  // that the style had kept its own angle.
  GetStyleObliquingAngle(angle, style);
  EXPECT_EQ(angle, 0.0);
}

TEST_F(ReadText, MTextTakesContentsHeightRotationAndLocationOnly) {
  auto* mtext = new AcDbMText();
  Access::setMTextFields(*mtext, {30, 40, 0}, 5.0, 0.25, 50.0, 1, AcDbObjectId::kNull);
  Access::contents(*mtext) = "\\LPlan\\Pnext";
  const AcDbObjectId id = Append(mtext);
  // Set to values that differ from the defaults, because the reading must leave these three alone;
  // the checks at the end look for the same numbers.
  CurrentText.oblique = 0.1;
  CurrentText.widthFactor = 0.9;
  CurrentText.horizontalMode = 2;
  Preselect(id);
  EXPECT_EQ(CurrentText.className, "AcDbMText");
  EXPECT_EQ(CurrentText.text, "\\LPlan\\Pnext");
  EXPECT_EQ(CurrentText.height, 5.0);
  EXPECT_EQ(CurrentText.rotation, 0.25);
  EXPECT_EQ(CurrentText.position, AcGePoint3d(30, 40, 0));
  // There is one location, and it fills both the position and the alignment point.
  EXPECT_EQ(CurrentText.alignmentPoint, AcGePoint3d(30, 40, 0));
  EXPECT_EQ(CurrentText.oblique, 0.1);
  EXPECT_EQ(CurrentText.widthFactor, 0.9);
  EXPECT_EQ(CurrentText.horizontalMode, 2);
}

TEST_F(ReadText, FreeAttributeDefinitionGivesItsTagAndOneInABlockItsText) {
  auto* free = new AcDbAttributeDefinition();
  free->setPosition({0, 0, 0});
  free->setHeight(2.5);
  free->setTag("TAG");
  free->setTextString("default");
  Append(free);
  // A definition lying free in the drawing gives "TAG", not its default text.
  ASSERT_EQ(PickAt("1,1"), PICK_READ);
  EXPECT_EQ(CurrentText.className, "AcDbAttributeDefinition");
  EXPECT_EQ(CurrentText.text, "TAG");

  auto* constant = new AcDbAttributeDefinition();
  constant->setPosition({0, 0, 0});
  constant->setHeight(2.5);
  constant->setTag("CONST");
  constant->setTextString("value");
  Access::flags(*constant) = 2;  // constant: shown in every reference
  AcDbObjectId inBlock;
  // The reference stands at x = 100, well away from the free definition at the origin, so the
  // second pick can only hit the block.
  AddReference(AddBlock("Stamp", constant, inBlock), {100, 0, 0});
  ASSERT_EQ(PickAt("101,1"), PICK_READ);
  EXPECT_TRUE(CurrentText.nested);
  EXPECT_EQ(CurrentText.text, "value");
}

TEST_F(ReadText, TextInsideABlockReferenceIsEditedInTheDefinition) {
  AcDbObjectId definitionText;
  const AcDbObjectId block = AddBlock("Title", new AcDbText({0, 0, 0}, "Inner", AcDbObjectId::kNull, 2.5, 0.0),
                                      definitionText);
  const AcDbObjectId reference = AddReference(block, {50, 50, 0});
  // The pick at (51, 51) is (1, 1) in the block, shifted by the insertion point (50, 50). What
  // comes into hand is the text of the definition, so editing it affects every reference; the
  // reference picked is kept as the container.
  ASSERT_EQ(PickAt("51,51"), PICK_READ);
  EXPECT_TRUE(CurrentText.nested);
  EXPECT_FALSE(CurrentText.inDimension);
  EXPECT_EQ(InHand(), definitionText);
  AcDbObjectId container;
  acdbGetObjectId(container, CurrentText.containerName);
  EXPECT_EQ(container, reference);
  EXPECT_EQ(CurrentText.text, "Inner");
}

TEST_F(ReadText, AnyPartOfADimensionPutsTheDimensionInHandWithItsOverride) {
  AcDbObjectId line;
  auto* dimensionLine = new wb::db::ForeignEntity("LINE");
  dimensionLine->points() = {AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0)};
  const AcDbObjectId block = AddBlock("DimensionOne", dimensionLine, line);
  auto* dimension = new AcDbRotatedDimension();
  // Ties the dimension to the block that draws it; this is what lets a pick on the line reach the
  // dimension.
  Access::block(*dimension) = block;
  Access::override(*dimension) = "Override";
  const AcDbObjectId id = Append(dimension);

  // The middle of the line from 0 to 40. A plain line would be refused as unsupported; inside a
  // dimension it leads to the dimension's override instead.
  ASSERT_EQ(PickAt("20,0"), PICK_READ);
  EXPECT_TRUE(CurrentText.nested);
  EXPECT_TRUE(CurrentText.inDimension);
  AcDbObjectId container;
  acdbGetObjectId(container, CurrentText.containerName);
  EXPECT_EQ(container, id);
  EXPECT_EQ(CurrentText.text, "Override");
  EXPECT_EQ(CurrentText.originalText, "Override");
  // The class in hand is that of the dimension and not that of the line that was hit.
  EXPECT_TRUE(std::string(CurrentText.className).find("Dimension") != std::string::npos);
}

TEST_F(ReadText, UnsupportedKindIsReportedAndPickedAgain) {
  AddLine({0, 0, 0}, {10, 0, 0});
  // The message names the class, AcDbLine, though the entity was made under its drawing name LINE.
  EXPECT_EQ(PickAt("5,0"), PICK_AGAIN);
  EXPECT_NE(Transcript().find("\nОшибка Вы выбрали...AcDbLine"), std::string::npos) << Transcript();
}

TEST_F(ReadText, ALockedTextIsPickedAgainWithTheReason) {
  // The text lies under the pick as in the other tests; only its layer makes the answer differ.
  OnLockedLayer(Append(new AcDbText({0, 0, 0}, "Locked", AcDbObjectId::kNull, 2.5, 0.0)));
  EXPECT_EQ(PickAt("1,1"), PICK_AGAIN);
  EXPECT_NE(Transcript().find("заблокированном слое"), std::string::npos) << Transcript();
}

TEST_F(ReadText, EmptyPickRepeatsWhileEscapeAndEnterStop) {
  AddText("Far", {0, 0, 0});
  // Leftovers of an earlier reading. They must be gone after picks that found nothing, or the
  // panel would treat the next text as nested.
  CurrentText.nested = true;
  CurrentText.inDimension = true;
  CurrentText.text = "left over";
  EXPECT_EQ(PickAt("500,500"), PICK_AGAIN);
  EXPECT_EQ(PickAt(""), PICK_STOP);
  m_input.Escape();
  EXPECT_EQ(PickTextForEdit(), PICK_STOP);
  EXPECT_EQ(CurrentText.text, "");
  EXPECT_FALSE(CurrentText.nested);
  EXPECT_FALSE(CurrentText.inDimension);
}

TEST_F(ReadText, TakeCopiesCutsAndNeverCutsTheTextInHand) {
  const AcDbObjectId inHand = AddText("In hand", {0, 0, 0});
  // Puts the first text in hand; the pick at (1, 1) then hits that very text.
  NameOf(inHand, CurrentText.entityName);
  const AcDbObjectId source = AddText("Source", {0, 50, 0});

  std::string taken;
  m_input.Type("1,1");
  // The refusal ends the picking and leaves both the entity and `taken` as they were.
  EXPECT_EQ(TakeTextFromEntity(taken, true), PICK_STOP);
  EXPECT_FALSE(IsErased(inHand));
  EXPECT_EQ(taken, "");

  m_input.Type("1,51");
  // With false the source is only copied and stays in the drawing, so the same point can be picked
  // again below for the cut.
  EXPECT_EQ(TakeTextFromEntity(taken, false), PICK_READ);
  EXPECT_EQ(taken, "Source");
  EXPECT_FALSE(IsErased(source));

  m_input.Type("1,51");
  EXPECT_EQ(TakeTextFromEntity(taken, true), PICK_READ);
  EXPECT_TRUE(IsErased(source));
}

TEST_F(ReadText, CuttingADimensionsTextEmptiesTheOverrideAndKeepsTheDimension) {
  AcDbObjectId line;
  auto* dimensionLine = new wb::db::ForeignEntity("LINE");
  dimensionLine->points() = {AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0)};
  auto* dimension = new AcDbAlignedDimension();
  Access::block(*dimension) = AddBlock("DimensionTwo", dimensionLine, line);
  Access::override(*dimension) = "12 max";
  const AcDbObjectId id = Append(dimension);

  std::string taken;
  m_input.Type("20,0");
  // Unlike a single text, which a cut erases, the dimension stays: only its override is emptied,
  // after being handed over.
  EXPECT_EQ(TakeTextFromEntity(taken, true), PICK_READ);
  EXPECT_EQ(taken, "12 max");
  EXPECT_FALSE(IsErased(id));
  EXPECT_EQ(Peek<AcDbDimension>(id, [](const AcDbDimension& d) { return d.dimensionText(); }), "");
}

// A cut never reaches into a block definition, where it would change every reference.
TEST_F(ReadText, CutFromABlockIsRefusedWithAReasonAndCopyStillTakes) {
  AcDbObjectId inBlock;
  AddReference(AddBlock("PLATE", new AcDbText({0, 0, 0}, "Part", AcDbObjectId::kNull, 2.5, 0.0), inBlock), {50, 50, 0});
  std::string taken;
  m_input.Type("51,51");
  // Nothing is taken at all: the cut does not turn into a copy. The text in the definition is read
  // again to show that it was not emptied either.
  EXPECT_EQ(TakeTextFromEntity(taken, true), PICK_STOP);
  EXPECT_EQ(taken, "");
  EXPECT_FALSE(IsErased(inBlock));
  EXPECT_EQ(Peek<AcDbText>(inBlock, [](const AcDbText& t) { return t.textString(); }), "Part");
  EXPECT_NE(Transcript().find("не вырезается"), std::string::npos) << Transcript();

  m_input.Type("51,51");
  // The same pick without the cut succeeds, as a copy changes nothing in the definition.
  EXPECT_EQ(TakeTextFromEntity(taken, false), PICK_READ);
  EXPECT_EQ(taken, "Part");
}

// Into a single line an MTEXT gives its words; into an MTEXT its codes as they are.
TEST_F(ReadText, TakingFromAnMTextBringsItsCodesOnlyIntoAnMText) {
  auto* mtext = new AcDbMText();
  Access::setMTextFields(*mtext, {0, 50, 0}, 2.5, 0.0, 40.0, 1, AcDbObjectId::kNull);
  mtext->setContents("\\fArial|b1;Bold\\PSecond");
  Append(mtext);
  struct Case {
    const char* classInHand;
    const char* taken;
  };
  // The class in hand decides the form. For a text or an attribute the font code is dropped and \P
  // becomes a space, which gives "Bold Second"; for an MTEXT the string passes unchanged.
  for (const Case c : {Case{"AcDbText", "Bold Second"}, Case{"AcDbAttribute", "Bold Second"},
                       Case{"AcDbMText", "\\fArial|b1;Bold\\PSecond"}}) {
    CurrentText.className = c.classInHand;
    std::string taken;
    // The MTEXT runs down from its location at y = 50, so the pick goes one unit below. It is a
    // copy each time, so the source is there for every case.
    m_input.Type("1,49");
    ASSERT_EQ(TakeTextFromEntity(taken, false), PICK_READ) << c.classInHand;
    EXPECT_EQ(taken, c.taken) << c.classInHand;
  }
}

// An override of exactly "<>" is the measurement: the line shows nothing, a take takes nothing,
// and Cancel gives the dimension its "<>" back.
TEST_F(ReadText, AMeasurementOverrideReadsAsNoTextOfItsOwn) {
  AcDbObjectId line;
  auto* dimensionLine = new wb::db::ForeignEntity("LINE");
  dimensionLine->points() = {AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0)};
  auto* dimension = new AcDbAlignedDimension();
  Access::block(*dimension) = AddBlock("DimensionThree", dimensionLine, line);
  Access::override(*dimension) = "<>";
  Append(dimension);

  ASSERT_EQ(PickAt("20,0"), PICK_READ);
  // The two fields differ on purpose: the line shows nothing, while originalText keeps the "<>"
  // for Cancel.
  EXPECT_EQ(CurrentText.text, "");
  EXPECT_EQ(CurrentText.originalText, "<>");
  // Filled beforehand to show that the take empties it. The result is still PICK_READ: a dimension
  // without words of its own counts as read and not as a failed pick.
  std::string taken = "before";
  m_input.Type("20,0");
  EXPECT_EQ(TakeTextFromEntity(taken, false), PICK_READ);
  EXPECT_EQ(taken, "");
}

}  // namespace
