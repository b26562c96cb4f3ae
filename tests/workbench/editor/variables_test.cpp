// System variables through acedGetVar / acedSetVar with the host's types, where drawing-level
// ones live, and the UCS command's origin.
#include "editor_fixture.h"

#include <cstring>

#include "host/acedads.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/SystemVariables.h"

namespace {

using Variables = EditorFixture;

// Reads and writes system variables through acedGetVar and acedSetVar, then checks them by reading
// back, in the drawing's header or through host.variables(). The two helpers wrap a number in a
// resbuf, whose restype says which member of resval holds the value. The later tests type the UCS
// command and compare the drawing's origin with what UCSORG reports.
resbuf real(double v)
{
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = v;
    return rb;
}

resbuf integer(short v)
{
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = v;
    return rb;
}

TEST_F(Variables, NewDrawingValuesWithTheirHostTypes)
{
    resbuf rb{};
    ASSERT_EQ(acedGetVar("TILEMODE", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTSHORT);
    EXPECT_EQ(rb.resval.rint, 1);
    ASSERT_EQ(acedGetVar("TEXTSIZE", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTREAL);
    EXPECT_EQ(rb.resval.rreal, 2.5);
    ASSERT_EQ(acedGetVar("TEXTSTYLE", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RTSTR);
    EXPECT_STREQ(rb.resval.rstring, "Standard");
    ASSERT_EQ(acedGetVar("UCSORG", &rb), RTNORM);
    EXPECT_EQ(rb.restype, RT3DPOINT);
    // The last two names differ only in case, so both must find the same variable.
    for (const char* name : {"ERRNO", "LUNITS", "LUPREC", "DIMZIN", "PICKBOX", "ORTHOMODE", "orthomode"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(acedGetVar(name, &rb), RTNORM);
        EXPECT_EQ(rb.restype, RTSHORT);
    }
    EXPECT_EQ(acedGetVar("NOSUCHVAR", &rb), RTERROR);
}

TEST_F(Variables, OrthomodeTakesARealAndDrawingVariablesLiveInTheHeader)
{
    resbuf one = real(1.0);
    ASSERT_EQ(acedSetVar("orthomode", &one), RTNORM);
    // The fallback of -1 is not a value ORTHOMODE takes, so a 1 here can only have come from the
    // header.
    EXPECT_EQ(wb::db::impl(drawing()).header().intOr("ORTHOMODE", -1), 1);
    // A real is accepted for an integer variable only when it is whole: 1.0 is stored as 1, while
    // 0.5 is refused and not rounded.
    resbuf half = real(0.5);
    EXPECT_EQ(acedSetVar("orthomode", &half), RTERROR);
    resbuf two = integer(2);
    EXPECT_EQ(acedSetVar("ORTHOMODE", &two), RTERROR);
    // Both refused calls must leave the 1 set earlier.
    EXPECT_EQ(host.variables().integer("ORTHOMODE"), 1);

    // Conversion also works the other way: the short 5 is stored as the real 5.0. Zero is refused
    // as a text size.
    resbuf size = integer(5);
    ASSERT_EQ(acedSetVar("TEXTSIZE", &size), RTNORM);
    EXPECT_EQ(wb::db::impl(drawing()).header().realOr("TEXTSIZE", 0.0), 5.0);
    resbuf zero = real(0.0);
    EXPECT_EQ(acedSetVar("TEXTSIZE", &zero), RTERROR);
}

TEST_F(Variables, TilemodeChoosesTheSpaceAndRefusesOtherValues)
{
    resbuf paper = integer(0);
    ASSERT_EQ(acedSetVar("TILEMODE", &paper), RTNORM);
    resbuf rb{};
    acedGetVar("TILEMODE", &rb);
    EXPECT_EQ(rb.resval.rint, 0);
    resbuf bad = integer(3);
    EXPECT_EQ(acedSetVar("TILEMODE", &bad), RTERROR);
    EXPECT_EQ(host.variables().integer("TILEMODE"), 0);
}

TEST_F(Variables, TextstyleMustNameAStyleAndReadOnlyOnesRefuse)
{
    resbuf style{};
    style.restype = RTSTR;
    char unknown[] = "NOSUCH";
    style.resval.rstring = unknown;
    EXPECT_EQ(acedSetVar("TEXTSTYLE", &style), RTERROR);
    char standard[] = "STANDARD";
    style.resval.rstring = standard;
    ASSERT_EQ(acedSetVar("TEXTSTYLE", &style), RTNORM);
    resbuf rb{};
    acedGetVar("TEXTSTYLE", &rb);
    // The name was set in capitals, but reading gives the spelling of the style itself.
    EXPECT_STREQ(rb.resval.rstring, "Standard");

    resbuf origin{};
    origin.restype = RT3DPOINT;
    EXPECT_EQ(acedSetVar("UCSORG", &origin), RTERROR);
}

TEST_F(Variables, UcsOriginMovesUcsorgAndTheDrawingsOrigin)
{
    type("UCS", {"O", "10,20,5"});
    EXPECT_EQ(drawing().ucsorg(), AcGePoint3d(10, 20, 5));
    // A new origin is given in the current UCS.
    type("UCS", {"_origin", "1,1"});
    // (10, 20, 5) plus (1, 1, 0), since a z that isn't typed counts as zero.
    EXPECT_EQ(drawing().ucsorg(), AcGePoint3d(11, 21, 5));
    resbuf rb{};
    ASSERT_EQ(acedGetVar("UCSORG", &rb), RTNORM);
    EXPECT_EQ(asPnt3d(rb.resval.rpoint), AcGePoint3d(11, 21, 5));

    // Points typed at prompts are in the UCS, so picks are moved by the origin.
    ads_point picked;
    // With the origin at (11, 21, 5) this is (12, 23, 5) in world coordinates, yet acedGetPoint
    // must hand it back in the UCS, as (1, 2, 0).
    answer({"1,2"});
    ASSERT_EQ(acedGetPoint(nullptr, "\nPoint: ", picked), RTNORM);
    EXPECT_EQ(asPnt3d(picked), AcGePoint3d(1, 2, 0));

    // An empty answer takes the command's default, which puts the origin back at the world's.
    type("UCS", {""});
    EXPECT_EQ(drawing().ucsorg(), AcGePoint3d::kOrigin);
}

TEST_F(Variables, PaperSpaceHasItsOwnOrigin)
{
    type("UCS", {"O", "10,20"});
    // UCSORG reads the origin of whichever space TILEMODE selects, so the model space origin has
    // to survive the trip to paper space and back.
    host.variables().set("TILEMODE", 0);
    EXPECT_EQ(host.variables().point("UCSORG"), AcGePoint3d::kOrigin);
    host.variables().set("TILEMODE", 1);
    EXPECT_EQ(host.variables().point("UCSORG"), AcGePoint3d(10, 20, 0));
}

}  // namespace
