// zendry --render: its words, and a drawing file rendered to a PNG whole or not at all.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "test_fonts.h"
#include "workbench/gui/RenderCommand.h"

namespace {

using wb::gui::parseRenderOptions;
using wb::gui::RenderOptions;

// A drawing of the host family's oldest kind: entities only, one TEXT.
constexpr const char* kSmallDrawing =
    "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n40\n2.5\n1\nRender me\n0\nENDSEC\n0\nEOF\n";

TEST(RenderOptions, AllWords)
{
    const auto parsed = parseRenderOptions(
        {"--render", "a.dxf", "-o", "a.png", "--size", "640x480", "--window", "0,10,-20,5", "--background", "black",
         "--layout", "Layout1"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(parsed)) << std::get<std::string>(parsed);
    const auto& options = std::get<RenderOptions>(parsed);
    EXPECT_EQ(options.drawing, "a.dxf");
    EXPECT_EQ(options.output, "a.png");
    EXPECT_EQ(options.size, QSize(640, 480));
    EXPECT_TRUE(options.sizeGiven);
    EXPECT_EQ(options.layout, "Layout1");
    EXPECT_EQ(options.background, QColor(Qt::black));
    ASSERT_TRUE(options.window.has_value());
    EXPECT_DOUBLE_EQ(options.window->min.x, -20);
    EXPECT_DOUBLE_EQ(options.window->max.x, 0);
    EXPECT_DOUBLE_EQ(options.window->min.y, 5);
    EXPECT_DOUBLE_EQ(options.window->max.y, 10);

    const auto defaults = parseRenderOptions({"--render", "a.dxf", "-o", "a.png"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(defaults));
    EXPECT_EQ(std::get<RenderOptions>(defaults).size, QSize(1920, 1080));
    EXPECT_FALSE(std::get<RenderOptions>(defaults).sizeGiven);
    EXPECT_EQ(std::get<RenderOptions>(defaults).layout, "");
    EXPECT_FALSE(std::get<RenderOptions>(defaults).window.has_value());
    EXPECT_EQ(std::get<RenderOptions>(defaults).background, QColor(Qt::white));
}

struct BadWords {
    const char* what;
    std::vector<std::string> words;
    const char* message;
};

class RenderOptionsRefused : public testing::TestWithParam<BadWords> {};

TEST_P(RenderOptionsRefused, NamingWhatIsWrong)
{
    const auto parsed = parseRenderOptions(GetParam().words);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_NE(std::get<std::string>(parsed).find(GetParam().message), std::string::npos) << std::get<std::string>(parsed);
}

INSTANTIATE_TEST_SUITE_P(
    Words, RenderOptionsRefused,
    testing::Values(BadWords{"no_drawing", {"--render", "-o", "a.png"}, "no drawing"},
                    BadWords{"no_output", {"--render", "a.dxf"}, "no output given"},
                    BadWords{"background_grey", {"--render", "a.dxf", "-o", "a.png", "--background", "grey"}, "--background grey"},
                    BadWords{"output_without_value", {"--render", "a.dxf", "-o"}, "-o needs a value"},
                    BadWords{"size_not_a_size", {"--render", "a.dxf", "-o", "a.png", "--size", "big"}, "--size big"},
                    BadWords{"size_zero", {"--render", "a.dxf", "-o", "a.png", "--size", "0x10"}, "--size 0x10"},
                    BadWords{"size_with_rest", {"--render", "a.dxf", "-o", "a.png", "--size", "10x10x"}, "--size 10x10x"},
                    BadWords{"window_three_numbers", {"--render", "a.dxf", "-o", "a.png", "--window", "0,0,1"}, "--window 0,0,1"},
                    BadWords{"window_without_width", {"--render", "a.dxf", "-o", "a.png", "--window", "1,0,1,5"}, "x1 != x2"},
                    BadWords{"unknown_option", {"--render", "a.dxf", "-o", "a.png", "--dpi", "300"}, "unknown option --dpi"},
                    BadWords{"two_drawings", {"--render", "a.dxf", "b.dxf", "-o", "a.png"}, "more than one drawing"}),
    [](const testing::TestParamInfo<BadWords>& info) { return std::string(info.param.what); });

TEST(RenderCommand, WritesTheImageOfTheDrawing)
{
    TempFolder folder;
    const auto drawing = folder.write("small.dxf", kSmallDrawing);
    const auto image = folder.path() / "small.png";
    EXPECT_EQ(wb::gui::renderCommand({drawing.string(), image.string(), QSize(320, 200), std::nullopt}), 0);
    const QImage written(QString::fromStdString(image.string()));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(320, 200));
    int ink = 0;
    for (int y = 0; y < written.height(); ++y)
        for (int x = 0; x < written.width(); ++x)
            ink += qGray(written.pixel(x, y)) < 128;
    EXPECT_GT(ink, 50) << "the text is drawn";
    EXPECT_FALSE(std::filesystem::exists(image.string() + ".part"));
}

// PDF and SVG are vector pages: the text is drawn as lines in colour 7, black on the white page.
TEST(RenderCommand, WritesVectorPages)
{
    TempFolder folder;
    const auto drawing = folder.write("small.dxf", kSmallDrawing);
    for (const char* name : {"small.pdf", "small.svg"}) {
        const auto page = folder.path() / name;
        ASSERT_EQ(wb::gui::renderCommand({drawing.string(), page.string(), QSize(320, 200), std::nullopt}), 0) << name;
        std::ifstream in(page, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (page.extension() == ".pdf") {
            EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
            // The page is as large as the image would be on a screen: 320 × 200 pixels at 96 an inch.
            EXPECT_NE(bytes.find("/MediaBox [0 0 240.000000 150.000000]"), std::string::npos) << "page size";
        } else {
            EXPECT_NE(bytes.find("<svg"), std::string::npos);
            EXPECT_NE(bytes.find("stroke=\"#000000\""), std::string::npos) << "black strokes";
            EXPECT_NE(bytes.find("<polyline"), std::string::npos) << "the text's strokes as lines";
        }
    }
}

TEST(RenderCommand, FailsWithoutLeavingAnImage)
{
    TempFolder folder;
    const auto image = folder.path() / "out.png";
    EXPECT_EQ(wb::gui::renderCommand({(folder.path() / "missing.dxf").string(), image.string(), QSize(10, 10), std::nullopt}), 1);
    EXPECT_FALSE(std::filesystem::exists(image));
    const auto broken = folder.write("broken.dxf", "0\nSECTION\n2\nENTITIES\n0\nTEXT\n");
    EXPECT_EQ(wb::gui::renderCommand({broken.string(), image.string(), QSize(10, 10), std::nullopt}), 1);
    EXPECT_FALSE(std::filesystem::exists(image));
    const auto drawing = folder.write("small.dxf", kSmallDrawing);
    const auto unwritable = folder.path() / "no such folder" / "out.png";
    EXPECT_EQ(wb::gui::renderCommand({drawing.string(), unwritable.string(), QSize(10, 10), std::nullopt}), 1);
    // A layout the drawing does not have.
    EXPECT_EQ(wb::gui::renderCommand({drawing.string(), image.string(), QSize(10, 10), std::nullopt, Qt::white, "Sheet 9"}), 1);
    EXPECT_FALSE(std::filesystem::exists(image));
}

TEST(RenderCommand, CommandLineOnlyWhenAskedFor)
{
    char program[] = "zendry", script[] = "--script", file[] = "x.txt";
    char* words[] = {program, script, file, nullptr};
    EXPECT_FALSE(wb::gui::renderCommandLine(3, words).has_value());
    char render[] = "--render", size[] = "--size", bad[] = "huge";
    char* wrong[] = {program, render, file, size, bad, nullptr};
    EXPECT_EQ(wb::gui::renderCommandLine(5, wrong), 2);
}

}  // namespace
