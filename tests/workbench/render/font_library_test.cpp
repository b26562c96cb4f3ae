// Finding fonts: SHX files by case-insensitive name on the support path, the stroke font for
// missing ones (one message per font, or one line for all of them when collected; none for the
// host family's common shape fonts), damaged files, TrueType by family and by file, and
// big and Unicode shape fonts drawing the characters that are theirs.
#include <gtest/gtest.h>

#include "test_fonts.h"
#include "workbench/render/FontLibrary.h"

namespace {

using namespace wb::render;

class Fonts : public testing::Test {
protected:
    void SetUp() override
    {
        folder.write("Box.SHX", compileSource(boxFontSource()));
        library = std::make_unique<FontLibrary>(std::vector<std::string>{folder.path().string(), buildDataFolder().string()});
        library->setMessageSink([this](const std::string& message) { messages.push_back(message); });
    }

    const Font& font(const std::string& fileName, const std::string& bigFont = {}, const std::string& codePage = "ANSI_1251")
    {
        FontRequest request;
        request.fileName = fileName;
        request.bigFontName = bigFont;
        return library->fontFor(request, codePage);
    }

    TempFolder folder;
    std::unique_ptr<FontLibrary> library;
    std::vector<std::string> messages;
};

TEST_F(Fonts, ShxFilesByNameWithoutRegardToCase)
{
    for (const char* name : {"box", "BOX", "box.shx", "Box.Shx", "C:\\Fonts\\BOX.SHX"}) {
        EXPECT_EQ(font(name).name(), "Box.SHX") << name;
        EXPECT_TRUE(font(name).glyphFor(U'A')) << name;
    }
    EXPECT_EQ(font("Qpx.shx").name(), "qpx.shx");
    EXPECT_TRUE(messages.empty());
}

TEST_F(Fonts, MissingShxFileIsDrawnWithTheStrokeFontAndReportedOnce)
{
    const Font& missing = font("plotter.shx");
    font("PLOTTER");
    font("plotter.shx", {}, "ANSI_1252");
    EXPECT_EQ(&missing, &library->strokeFont());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("plotter.shx not found"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(library->strokeFont().name()), std::string::npos) << messages[0];
    font("plan.shx");
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(Fonts, TheHostFamilysCommonShapeFontsAreDrawnWithTheStrokeFontWithoutAWord)
{
    for (const char* name : {"txt", "SIMPLEX.SHX", "romans", "isocp.shx", "C:\\Fonts\\gost.shx", "isoct3"}) {
        EXPECT_EQ(&font(name), &library->strokeFont()) << name;
        EXPECT_TRUE(FontLibrary::isCommonShapeFont(name)) << name;
    }
    EXPECT_FALSE(FontLibrary::isCommonShapeFont("plotter.shx"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Fonts, MissingFontsCollectedAreNamedTogetherInOneLineByWhatStandsIn)
{
    int noticed = 0;
    library->setMissingNoticed([&] { ++noticed; });
    font("plotter");
    font("PLOTTER.SHX");
    font("plan");
    library->trueTypeFamily("No Such Family", false, false);
    EXPECT_TRUE(messages.empty()) << "they wait to be collected";
    EXPECT_EQ(noticed, 3);
    const std::string line = library->takeMissing();
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(line.rfind("Fonts not found: plotter and plan, drawn with the stroke font " + library->strokeFont().name() +
                             "; No Such Family, drawn with ",
                         0),
              0u)
        << line;
    EXPECT_EQ(library->takeMissing(), "") << "said once";
}

TEST_F(Fonts, StrokeFontHasCyrillicAndTheDraughtsmansSigns)
{
    const Font& stroke = library->strokeFont();
    for (char32_t ch : {U'Ж', U'я', U'°', U'±', U'⌀', U'Ø'})
        EXPECT_TRUE(stroke.glyphFor(ch)) << static_cast<int>(ch);
}

TEST_F(Fonts, DamagedShxFileIsReportedByName)
{
    const std::string whole = compileSource(boxFontSource());
    folder.write("cut.shx", whole.substr(0, whole.size() - 10));
    folder.write("junk.shx", "not a font");
    EXPECT_TRUE(font("cut").glyphFor(U'A'));  // what is there is used
    EXPECT_EQ(&font("junk"), &library->strokeFont());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("cut.shx is damaged"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("junk.shx is not usable"), std::string::npos) << messages[1];
}

TEST_F(Fonts, CharactersTheShxFontLacksComeFromTheStrokeFont)
{
    const Font::Choice choice = font("box").choose(U'Ж');
    EXPECT_EQ(choice.font, &library->strokeFont());
    EXPECT_TRUE(choice.glyph);
}

TEST_F(Fonts, SignsOfShapeFontsByCodePageOrTraditionalNumbers)
{
    // qpx.shx has the degree and plus-minus signs where Windows-1251 has them.
    const Font& qpx = font("qpx");
    EXPECT_EQ(qpx.choose(U'°').font, &qpx);
    EXPECT_EQ(qpx.choose(U'±').font, &qpx);
    // A Windows-1252 font of the host family's kind keeps them at 127, 128 (not a character
    // there in Windows-1252: €) and 129.
    folder.write("signs.shx",
                 compileSource("*0,4,s\n10,3,0,0\n*127,2,DEG\n040,0\n*128,2,PM\n041,0\n*129,2,DIA\n042,0\n"));
    const Font& signs = font("signs", {}, "ANSI_1252");
    EXPECT_EQ(signs.choose(U'°').font, &signs);
    EXPECT_EQ(signs.choose(U'⌀').font, &signs);
    EXPECT_EQ(signs.choose(U'±').font, &library->strokeFont());  // 128 is the euro sign in 1252
}

TEST_F(Fonts, BigFontDrawsTheBytePairsOfItsCodePage)
{
    folder.write("big.shx", compileSource("*BIGFONT 1,1,081,09F\n*0,5,big\n10,0,0,10,0\n*0889F,3,A\n1,0A0,0\n"));
    const Font& japanese = font("box", "big", "ANSI_932");
    const Glyph* glyph = japanese.glyphFor(U'亜');
    ASSERT_TRUE(glyph);
    EXPECT_DOUBLE_EQ(glyph->advance.x(), 1.0);
    EXPECT_TRUE(japanese.glyphFor(U'A'));  // single bytes from the main font
    font("box", "nobig", "ANSI_932");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Big font file nobig not found"), std::string::npos) << messages[0];
}

TEST_F(Fonts, UnicodeShapeFontByCharacter)
{
    folder.write("uni.shx", compileSource("*UNIFONT,6,u\n10,3,0,0,0,0\n*0042E,3,YU\n1,050,0\n"));
    const Glyph* glyph = font("uni").glyphFor(U'Ю');
    ASSERT_TRUE(glyph);
    EXPECT_DOUBLE_EQ(glyph->advance.x(), 0.5);
}

TEST_F(Fonts, TrueTypeByFamilyAndByFile)
{
    EXPECT_TRUE(library->trueTypeFamily("DejaVu Sans", false, false).isOutline());
    FontRequest byFile;
    byFile.fileName = "DejaVuSerif.ttf";
    const Font& serif = library->fontFor(byFile, "ANSI_1251");
    EXPECT_TRUE(serif.isOutline());
    EXPECT_EQ(serif.name(), "DejaVu Serif");
    EXPECT_TRUE(messages.empty());
    const Glyph* h = serif.glyphFor(U'H');
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->ink.top, 1.0, 0.01);  // capitals one text height
    EXPECT_NEAR(h->ink.bottom, 0.0, 0.01);
}

TEST_F(Fonts, TrueTypeThatIsNotThereTakesASubstituteWithAMessage)
{
    const Font& substitute = library->trueTypeFamily("No Such Face Anywhere", false, false);
    EXPECT_TRUE(substitute.isOutline());
    FontRequest missingFile;
    missingFile.fileName = "nosuchface.ttf";
    library->fontFor(missingFile, "ANSI_1251");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("TrueType font No Such Face Anywhere not found"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("nosuchface.ttf not found"), std::string::npos) << messages[1];
}

}  // namespace
