// New texts: where they go, where they stand, and what of the text in hand they take.
#include <gtest/gtest.h>

#include "drawing/create_text.h"
#include "drawing/style_records.h"
#include "host/acedads.h"
#include "text_in_hand.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/SystemVariables.h"

using CreateTextTest = TextInHandTest;

namespace {

// Model space and paper space are blocks too, so walking a block's entities tells which space a
// new text went to.
bool InBlock(AcDbDatabase& drawing, AcDbObjectId block, AcDbObjectId entity) {
  for (const AcDbObjectId id : wb::db::impl(drawing).entitiesOf(block)) {
    if (id == entity) return true;
  }
  return false;
}

}  // namespace

TEST_F(CreateTextTest, ModelSpaceShiftsThePointByTheUcsOrigin) {
  // The point (1, 1) in hand plus the origin (10, 20) gives (11, 21). The shifted point is also
  // stored back in the text in hand, so a second text made without setting the position would
  // start from there.
  m_host.variables().put("UCSORG", AcGePoint3d(10, 20, 0));
  CurrentText.position = AcGePoint3d(1, 1, 0);
  CurrentText.height = 3.5;
  CurrentText.rotation = 0.5;
  CurrentText.widthFactor = 0.8;
  CurrentText.oblique = 0.25;
  CreateText("");

  const AcDbObjectId id = InHand();
  EXPECT_TRUE(InBlock(Drawing(), wb::db::impl(Drawing()).modelSpace(), id));
  EXPECT_EQ(CurrentText.position, AcGePoint3d(11, 21, 0));
  EXPECT_EQ(CurrentText.className, "AcDbText");
  EXPECT_EQ(CurrentText.originalText, "");
  // The values are copied out into a tuple, so one comparison covers them all.
  const auto text = Peek<AcDbText>(id, [](const AcDbText& t) {
    return std::tuple(t.position(), t.height(), t.rotation(), t.widthFactor(), t.oblique(), t.textString());
  });
  EXPECT_EQ(text, std::tuple(AcGePoint3d(11, 21, 0), 3.5, 0.5, 0.8, 0.25, std::string()));
}

TEST_F(CreateTextTest, PaperSpaceTakesThePointAsItIs) {
  m_host.variables().put("UCSORG", AcGePoint3d(10, 20, 0));
  // TILEMODE 0 makes paper space current. The origin is set as in the model space test, to show
  // that it is not added here.
  SetVariable("TILEMODE", 0);
  CurrentText.position = AcGePoint3d(1, 1, 0);
  CreateText("x");
  EXPECT_TRUE(InBlock(Drawing(), wb::db::impl(Drawing()).paperSpace(), InHand()));
  EXPECT_EQ(CurrentText.position, AcGePoint3d(1, 1, 0));
}

TEST_F(CreateTextTest, AlignedAndFitBecomeLeftMiddleStaysAndIsPlacedByItsAlignmentPoint) {
  struct Case {
    int modeInHand;
    int modeOfNewText;
  };
  // Mode 3 is aligned, 5 fit, 4 middle and 1 centred. The first two turn into 0, left, in the new
  // text and in the text in hand; the others stay. The alignment point is checked for all four,
  // the left ones included.
  for (const Case c : {Case{3, 0}, Case{5, 0}, Case{4, 4}, Case{1, 1}}) {
    CurrentText.horizontalMode = c.modeInHand;
    CurrentText.position = AcGePoint3d(5, 6, 0);
    CreateText("t");
    EXPECT_EQ(CurrentText.horizontalMode, c.modeOfNewText);
    const auto placed =
        Peek<AcDbText>(InHand(), [](const AcDbText& t) { return std::pair(int(t.horizontalMode()), t.alignmentPoint()); });
    EXPECT_EQ(placed, std::pair(c.modeOfNewText, AcGePoint3d(5, 6, 0))) << c.modeInHand;
  }
}

TEST_F(CreateTextTest, AMissingStyleFallsBackToTheCurrentTextStyle) {
  const AcDbObjectId romans = AddStyle("Romans", "romans.shx");
  SetVariable("TEXTSTYLE", std::string("Romans"));
  // One name is blank, the other belongs to no style of the drawing. Both must end at TEXTSTYLE,
  // and the record in hand takes the name of the style really used.
  for (const char* inHand : {"", "Erased meanwhile"}) {
    CurrentText.styleName = inHand;
    CreateText("t");
    EXPECT_EQ(CurrentText.styleName, "Romans");
    EXPECT_EQ(Peek<AcDbText>(InHand(), [](const AcDbText& t) { return t.textStyle(); }), romans);
  }
}

TEST_F(CreateTextTest, GridLabelHasFixedHeightAndLeavesTheTextInHandAlone) {
  // Mode, height and rotation all differ from what the label should get (3.5 high, not rotated),
  // so a value taken from the text in hand would show.
  CurrentText.horizontalMode = 3;
  CurrentText.height = 10.0;
  CurrentText.rotation = 1.0;
  AddText("in hand", {0, 0, 0});
  // ads_name is an array and cannot be copied whole, so its two elements are taken one by one.
  const ads_name before = {CurrentText.entityName[0], CurrentText.entityName[1]};
  AcDbObjectId label;
  CreateTextAt("%%065", label, AcGePoint3d(-500, -500, 0));
  ASSERT_FALSE(label.isNull());
  EXPECT_EQ(CurrentText.horizontalMode, 3);
  EXPECT_EQ(CurrentText.entityName[0], before[0]);
  const auto text = Peek<AcDbText>(label, [](const AcDbText& t) {
    return std::tuple(t.textString(), t.height(), t.rotation(), t.position());
  });
  EXPECT_EQ(text, std::tuple(std::string("%%065"), 3.5, 0.0, AcGePoint3d(-500, -500, 0)));
}

TEST_F(CreateTextTest, WithoutAWorkingDrawingNothingIsAppended) {
  auto* text = new AcDbText({0, 0, 0}, "t");
  AcDbObjectId id;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  // On failure the text is not taken over: the caller still owns it and deletes it below. The id
  // stays null.
  EXPECT_EQ(AppendToCurrentSpace(text, id), Acad::eNoDatabase);
  acdbHostApplicationServices()->setWorkingDatabase(&Drawing());
  EXPECT_TRUE(id.isNull());
  delete text;

  // Without a drawing to append to, the new text is discarded and names no entity.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  CreateText("lost");
  // The drawing is put back before the name is looked up, so the failed lookup is due to the name
  // and not to a missing drawing.
  acdbHostApplicationServices()->setWorkingDatabase(&Drawing());
  AcDbObjectId named;
  EXPECT_NE(acdbGetObjectId(named, CurrentText.entityName), Acad::eOk);
}
