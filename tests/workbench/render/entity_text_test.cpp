// The text of the database's entities as drawn and picked: textExtents for TEXT, ATTDEF (its
// tag), ATTRIB, MTEXT and dimensions, nothing for invisible attributes or entities without text.
#include <gtest/gtest.h>

#include <cmath>

#include "test_drawing.h"
#include "test_fonts.h"
#include "tests/workbench/db/model_space.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/render/DimensionText.h"
#include "workbench/render/EntityText.h"
#include "workbench/render/TextExtents.h"

namespace {

using wb::db::Access;
using wb::render::Quad;

class EntityText : public testing::Test {
protected:
    void SetUp() override
    {
        folder.write("box.shx", compileSource(boxFontSource()));
        fonts = testFonts(folder.path().string());
        style = drawing.addStyle("BOX", "box");
    }

    // Appends an entity to model space.
    template <typename Entity>
    Entity* append(Entity* entity)
    {
        appendToModelSpace(drawing.database(), entity);
        return entity;
    }

    TempFolder folder;
    std::unique_ptr<wb::render::FontLibrary> fonts;
    TestDrawing drawing;
    AcDbObjectId style;
};

void expectCorner(const Quad& quad, int corner, double x, double y)
{
    EXPECT_NEAR(quad.corners[corner].x(), x, 1e-9) << "corner " << corner;
    EXPECT_NEAR(quad.corners[corner].y(), y, 1e-9) << "corner " << corner;
}

TEST_F(EntityText, RotatedTextBoxForPicking)
{
    TextFields fields{"AB", 10, 20, 10, M_PI / 2};
    const AcDbText* text = drawing.addText(fields, style);
    const auto box = wb::render::textExtents(*text, *fonts);
    ASSERT_TRUE(box.has_value());
    expectCorner(*box, 0, 10, 20);
    expectCorner(*box, 1, 10, 34);
    expectCorner(*box, 2, 0, 34);
    EXPECT_TRUE(box->contains(QPointF(5, 25)));
    EXPECT_FALSE(box->contains(QPointF(15, 25)));
}

// Extents measure single-line text without keeping its glyphs: the box must be the drawn one.
TEST_F(EntityText, MeasuredBoxIsTheBoxOfTheLayout)
{
    const TextFields cases[] = {
        {"AB A", 1, 2, 10, 0.3, 0.8, 0.2},
        {"%%uAB%%u %%oA", 0, 0, 5},
        {"AB", 0, 0, 5, 0, 1, 0, AcDb::kTextCenter, AcDb::kTextTop, 7, 8},
        {"ABA", 0, 0, 5, 0, 1, 0, AcDb::kTextRight, AcDb::kTextBottom, 7, 8, 2},
        {"ABA", 0, 0, 5, 0, 1, 0.3, AcDb::kTextMid, AcDb::kTextBase, 7, 8, 4},
        {"AB", 0, 0, 5, 0, 1, 0, AcDb::kTextAlign, AcDb::kTextBase, 30, 40},
        {"AB", 0, 0, 5, 0, 1, 0, AcDb::kTextFit, AcDb::kTextBase, 30, 0, 6},
        {"", 3, 4, 5},
    };
    const wb::render::DrawingContext context(drawing.database(), *fonts);
    for (const TextFields& fields : cases) {
        const AcDbText* text = drawing.addText(fields, style);
        const auto measured = wb::render::entityTextBox(*text, context);
        const auto laidOut = wb::render::layoutEntityText(*text, context);
        ASSERT_TRUE(measured && laidOut) << fields.text;
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(measured->corners[corner], laidOut->box.corners[corner]) << fields.text << " corner " << corner;
    }
}

TEST_F(EntityText, EmptyTextStillHasItsCell)
{
    const AcDbText* text = drawing.addText({"", 1, 2, 10}, style);
    const auto box = wb::render::textExtents(*text, *fonts);
    ASSERT_TRUE(box.has_value());
    expectCorner(*box, 0, 1, 2);
    expectCorner(*box, 2, 1, 12);
}

TEST_F(EntityText, AttributeDefinitionShowsItsTagUnlessInvisible)
{
    auto* definition = new AcDbAttributeDefinition;
    Access::tag(*definition) = "AAA";
    Access::text(*definition) = "A";
    Access::setTextFields(*definition, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0), 10, 0, 1, 0, AcDb::kTextLeft,
                          AcDb::kTextBase, style);
    append(definition);
    auto box = wb::render::textExtents(*definition, *fonts);
    ASSERT_TRUE(box.has_value());
    expectCorner(*box, 1, 22, 0);  // three letters: 8 + 8 + 6
    Access::flags(*definition) = 1;
    EXPECT_FALSE(wb::render::textExtents(*definition, *fonts).has_value());
}

TEST_F(EntityText, MTextBox)
{
    const AcDbMText* mtext = drawing.addMText("AA\\PAB", 0, 0, 10, 0, 1, style);
    const auto box = wb::render::textExtents(*mtext, *fonts);
    ASSERT_TRUE(box.has_value());
    expectCorner(*box, 2, 14, 0);
    expectCorner(*box, 0, 0, -10 - 50.0 / 3 - 3);
}

TEST_F(EntityText, DimensionWithoutItsBlockShowsOverrideAndMeasurement)
{
    auto* dimension = new AcDbRotatedDimension;
    Access::override(*dimension) = "<>1";
    Access::measurement(*dimension) = 12.0;
    Access::textPosition(*dimension) = AcGePoint3d(50, 50, 0);
    append(dimension);
    wb::db::impl(drawing.database()).header().set("DIMTXT", 10.0);
    wb::db::impl(drawing.database()).header().set("DIMTXSTY", std::string("BOX"));
    const auto box = wb::render::textExtents(*dimension, *fonts);
    ASSERT_TRUE(box.has_value());  // "121" centred on the text position
    expectCorner(*box, 0, 50 - 11, 50 - 6.5);
    expectCorner(*box, 2, 50 + 11, 50 + 6.5);

    Access::override(*dimension) = " ";
    EXPECT_FALSE(wb::render::textExtents(*dimension, *fonts).has_value());
}

TEST_F(EntityText, EntitiesWithoutTextOrDrawing)
{
    auto* line = new wb::db::ForeignEntity("LINE");
    append(line);
    EXPECT_FALSE(wb::render::textExtents(*line, *fonts).has_value());
    AcDbText loose(AcGePoint3d(0, 0, 0), "A");
    EXPECT_FALSE(wb::render::textExtents(loose, *fonts).has_value());
}

struct Measurement {
    const char* what;
    double value;
    bool angular;
    int decimals, zeros;
    const char* separator;
    const char* shown;
};

class MeasurementText : public testing::TestWithParam<Measurement> {};

TEST_P(MeasurementText, FollowsTheDimensionVariables)
{
    const Measurement& m = GetParam();
    wb::db::HeaderVars header;
    header.set(m.angular ? "DIMADEC" : "DIMDEC", m.decimals);
    header.set("DIMZIN", m.zeros);
    header.set("DIMDSEP", std::string(m.separator));
    EXPECT_EQ(wb::render::formatMeasurement(m.value, m.angular, header), m.shown);
}

INSTANTIATE_TEST_SUITE_P(Variables, MeasurementText,
                         testing::Values(Measurement{"trailing_zeros_suppressed", 12.5, false, 3, 8, ".", "12.5"},
                                         Measurement{"whole_number", 12.0, false, 2, 8, ".", "12"},
                                         Measurement{"zeros_kept", 12.0, false, 2, 0, ".", "12.00"},
                                         Measurement{"leading_zero_suppressed", 0.5, false, 2, 12, ".", ".5"},
                                         Measurement{"comma", 12.25, false, 2, 8, ",", "12,25"},
                                         Measurement{"rounded", 2.0 / 3, false, 2, 0, ".", "0.67"},
                                         Measurement{"angle_in_degrees", M_PI / 2, true, 0, 8, ".", "90%%d"}),
                         [](const testing::TestParamInfo<Measurement>& info) { return std::string(info.param.what); });

TEST(DimensionText, OverrideAroundTheMeasurement)
{
    wb::db::HeaderVars header;
    header.set("DIMDEC", 1);
    EXPECT_EQ(wb::render::dimensionDisplayText("", 5, false, header), "5");
    EXPECT_EQ(wb::render::dimensionDisplayText("%%c<>", 5, false, header), "%%c5");
    EXPECT_EQ(wb::render::dimensionDisplayText("<> x <>", 5.25, false, header), "5.3 x 5.3");
    EXPECT_EQ(wb::render::dimensionDisplayText("text", 5, false, header), "text");
    EXPECT_EQ(wb::render::dimensionDisplayText(" ", 5, false, header), "");
}

}  // namespace
