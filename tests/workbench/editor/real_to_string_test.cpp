// acdbRToS in the drawing's units and precision, with DIMZIN's zero suppression.
#include "editor_fixture.h"

#include "host/acutads.h"
#include "workbench/editor/SystemVariables.h"

namespace {

struct Case {
    double value;
    int lunits;
    int luprec;
    int dimzin;
    const char* expected;
};

class RealToString : public EditorFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(RealToString, FormatsAsTheHostFamilyDoes)
{
    const Case& c = GetParam();
    host.variables().set("LUNITS", c.lunits);
    host.variables().set("LUPREC", c.luprec);
    host.variables().set("DIMZIN", c.dimzin);
    char text[ACDB_RTOS_BUFSIZE];
    ASSERT_EQ(acdbRToS(c.value, -1, -1, text), RTNORM);
    EXPECT_STREQ(text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Decimal, RealToString,
                         ::testing::Values(Case{3.5, 2, 4, 8, "3.5"}, Case{3.0, 2, 4, 8, "3"},
                                           Case{3.5, 2, 4, 0, "3.5000"}, Case{0.5, 2, 2, 12, ".5"},
                                           Case{-0.00001, 2, 4, 0, "0.0000"}, Case{2.675, 2, 0, 0, "3"},
                                           Case{-12.25, 2, 3, 8, "-12.25"}));

INSTANTIATE_TEST_SUITE_P(OtherUnits, RealToString,
                         ::testing::Values(Case{1550.0, 1, 4, 0, "1.5500E+03"}, Case{1550.0, 1, 4, 8, "1.55E+03"},
                                           Case{15.5, 3, 2, 0, "1'-3.50\""}, Case{3.5, 3, 4, 8, "3.5\""},
                                           Case{27.5, 4, 4, 0, "2'-3 1/2\""}, Case{24.0, 4, 4, 0, "2'"},
                                           Case{3.5, 5, 4, 0, "3 1/2"}, Case{0.25, 5, 4, 0, "1/4"}));

TEST(RealToStringArguments, ExplicitUnitsAndPrecisionWinAndBadOnesFail)
{
    wb::editor::Host host;
    char text[ACDB_RTOS_BUFSIZE];
    ASSERT_EQ(acdbRToS(2.0, 2, 2, text), RTNORM);
    EXPECT_STREQ(text, "2");  // DIMZIN 8 of a new drawing
    EXPECT_EQ(acdbRToS(2.0, 7, 2, text), RTERROR);
    EXPECT_EQ(acdbRToS(2.0, 2, 9, text), RTERROR);
}

}  // namespace
