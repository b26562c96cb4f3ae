// The style and system-variable helpers against the workbench's drawing: statuses, outputs
// written only on success, and the one write into a style record.
#include <gtest/gtest.h>

#include <string>

#include "addon_host_test.h"
#include "drawing/style_records.h"
#include "drawing/system_vars.h"

using StyleRecords = AddonHostTest;

// Adds text styles to the test drawing, calls the lookup, getter and setter helpers on them, and
// checks the returned status apart from the output argument. Getters fill a reference and return a
// status, so outputs start from a value that differs from the expected result, which tells a
// written output from an untouched one. The setter is checked by reading the angle back through
// its getter.
TEST_F(StyleRecords, LookUpByNameAndReadBack) {
  const AcDbObjectId romans = AddStyle("Romans", "romans.shx", 0.25, 0.8);
  EXPECT_EQ(StyleIdByName("Romans"), romans);
  EXPECT_TRUE(StyleIdByName("NoSuchStyle").isNull());
  EXPECT_TRUE(StyleIdByName("").isNull());

  std::string name;
  EXPECT_EQ(StyleNameById(name, romans), Acad::eOk);
  EXPECT_EQ(name, "Romans");
  double angle = 0.0;
  EXPECT_EQ(GetStyleObliquingAngle(angle, romans), Acad::eOk);
  EXPECT_DOUBLE_EQ(angle, 0.25);
  double width = 0.0;
  EXPECT_EQ(GetStyleWidthFactor(width, romans), Acad::eOk);
  EXPECT_DOUBLE_EQ(width, 0.8);
}

TEST_F(StyleRecords, NullAndForeignIdsLeaveTheOutputsAlone) {
  const AcDbObjectId text = AddText("A", {0, 0, 0});
  struct Case {
    AcDbObjectId id;
    Acad::ErrorStatus status;
  };
  // The two refusals differ: a null id gives eNullObjectId, while the id of an existing text
  // entity gives eWrongObjectType.
  for (const Case& c : {Case{AcDbObjectId::kNull, Acad::eNullObjectId}, Case{text, Acad::eWrongObjectType}}) {
    std::string name = "kept";
    double angle = 7.0;
    double width = 7.0;
    std::string face = "kept";
    int charset = 7;
    EXPECT_EQ(StyleNameById(name, c.id), c.status);
    EXPECT_EQ(GetStyleObliquingAngle(angle, c.id), c.status);
    EXPECT_EQ(GetStyleWidthFactor(width, c.id), c.status);
    EXPECT_EQ(SetStyleObliquingAngle(0.5, c.id), c.status);
    EXPECT_EQ(GetStyleTypeface(face, c.id), c.status);
    EXPECT_EQ(GetStyleCharset(charset, c.id), c.status);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(angle, 7.0);
    EXPECT_EQ(width, 7.0);
    EXPECT_EQ(face, "kept");
    EXPECT_EQ(charset, 7);
  }
}

TEST_F(StyleRecords, TypefaceEmptyForShxAndFaceWithCharsetForTrueType) {
  const AcDbObjectId shx = AddStyle("Shx", "txt.shx");
  const AcDbObjectId arial = AddStyle("Arial", "arial.ttf", 0.0, 1.0, "Arial", 204);
  std::string face = "kept";
  int charset = 7;
  // An SHX style is no error: the call succeeds and replaces "kept" with an empty face, whereas a
  // refused id leaves "kept" standing.
  EXPECT_EQ(GetStyleTypeface(face, shx), Acad::eOk);
  EXPECT_EQ(face, "");
  EXPECT_EQ(GetStyleTypeface(face, arial), Acad::eOk);
  EXPECT_EQ(face, "Arial");
  EXPECT_EQ(GetStyleCharset(charset, arial), Acad::eOk);
  EXPECT_EQ(charset, 204);
}

TEST_F(StyleRecords, SettingTheStyleAngleLeavesTextsOfThatStyleAlone) {
  const AcDbObjectId style = AddStyle("Slanted", "txt.shx");
  // The text refers to the style by id but carries an oblique angle of its own, which a change to
  // the style record must not reach.
  const AcDbObjectId text = Append(new AcDbText({0, 0, 0}, "A", style, 2.5, 0.0));
  EXPECT_EQ(SetStyleObliquingAngle(0.2617993877991494, style), Acad::eOk);
  double angle = 0.0;
  GetStyleObliquingAngle(angle, style);
  EXPECT_DOUBLE_EQ(angle, 0.2617993877991494);
  EXPECT_EQ(Peek<AcDbText>(text, [](const AcDbText& t) { return t.oblique(); }), 0.0);
}

TEST_F(StyleRecords, SystemVariablesByKind) {
  int tileMode = -1;
  EXPECT_EQ(GetIntVar("TILEMODE", tileMode), Acad::eOk);
  EXPECT_EQ(tileMode, 1);
  // The second read must give 0 where the first gave 1, so the helper has to fetch the current
  // value at each call.
  SetVariable("TILEMODE", 0);
  GetIntVar("TILEMODE", tileMode);
  EXPECT_EQ(tileMode, 0);

  double textSize = 0.0;
  EXPECT_EQ(GetRealVar("TEXTSIZE", textSize), Acad::eOk);
  EXPECT_DOUBLE_EQ(textSize, 2.5);
  std::string style;
  EXPECT_EQ(GetStringVar("TEXTSTYLE", style), Acad::eOk);
  EXPECT_EQ(style, "Standard");

  // Unknown names, and a variable read as a kind it is not, leave the output untouched.
  int integer = 42;
  double real = 42.0;
  std::string text = "kept";
  EXPECT_EQ(GetIntVar("NOSUCHVAR", integer), Acad::eInvalidInput);
  // TEXTSTYLE and TILEMODE were read above as a string and an integer, so these two refusals come
  // from the wrong kind, not from an unknown name.
  EXPECT_EQ(GetRealVar("TEXTSTYLE", real), Acad::eInvalidInput);
  EXPECT_EQ(GetStringVar("TILEMODE", text), Acad::eInvalidInput);
  EXPECT_EQ(integer, 42);
  EXPECT_EQ(real, 42.0);
  EXPECT_EQ(text, "kept");
}
