// Changes rewrite only what they change, in the drawing's own style.
#include <gtest/gtest.h>

#include "workbench/dxf/DocumentApply.h"
#include "workbench/dxf/DocumentEdit.h"
#include "workbench/dxf/Loader.h"
#include "workbench/dxf/NumberFormat.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/TextEdits.h"
#include "binary_fixture.h"

using namespace wb::dxf;

namespace {

// Queues changes against a parsed drawing and compares the rendered result byte for byte or
// through the query functions. Changes go into a DocumentEdit and address tags by their index in
// the document as it was parsed, so earlier changes do not shift the positions later ones use.
// Nothing is written out until render() is called. Tests that expect success go through
// rendered(), which renders the edit and also cross-checks applyEdit() against a fresh parse.
// Small drawings are built inline, while the Cyrillic ones are loaded from data files.
Document parse(std::string bytes) {
    auto doc = parseDocument(std::move(bytes), "edit.dxf");
    EXPECT_TRUE(doc.ok()) << (doc.ok() ? "" : doc.error().message);
    return std::move(doc).value();
}

Document load(const std::string& name) {
    auto doc = loadDocument(std::string(ZENDRY_SOURCE_DIR) + "/tests/workbench/dxf/data/" + name);
    EXPECT_TRUE(doc.ok()) << (doc.ok() ? "" : doc.error().message);
    return std::move(doc).value();
}

// The bytes of the changed drawing; also checks that the index built from the changes alone is
// the index a full read of those bytes builds.
std::string rendered(const DocumentEdit& edit) {
    auto bytes = edit.render();
    EXPECT_TRUE(bytes.ok()) << (bytes.ok() ? "" : bytes.error().message);
    // A failed render is already recorded above; the caller carries on with an empty string.
    if (!bytes) return {};
    auto full = parseDocument(*bytes, "full.dxf");
    auto applied = applyEdit(edit, "applied.dxf");
    // An edit may produce bytes the parser refuses. That is acceptable here as long as applyEdit()
    // refuses the same edit.
    EXPECT_EQ(full.ok(), applied.ok());
    if (full && applied) {
        EXPECT_EQ(applied->bytes(), *bytes);
        EXPECT_EQ(applied->tagCount(), full->tagCount());
        // Walks both indexes to the first tag whose start, value start or code differs, so a
        // mismatch gives one message with its position instead of one per tag. If the applied
        // index is shorter, the walk stops short of the full count and the check fails too.
        TagIndex differing = 0;
        while (differing < full->tagCount() && differing < applied->tagCount() &&
               applied->tags().start(differing) == full->tags().start(differing) &&
               applied->tags().valueStart(differing) == full->tags().valueStart(differing) &&
               applied->code(differing) == full->code(differing))
            ++differing;
        EXPECT_EQ(differing, full->tagCount()) << "the indexes differ from tag " << differing;
        EXPECT_EQ(applied->recordCount(), full->recordCount());
        EXPECT_EQ(applied->trailing(), full->trailing());
    }
    return *bytes;
}

// The style the edits have to keep: CRLF line ends, group codes padded to three characters, the
// integer padded to six and the real with six decimals.
const std::string kCrlfDrawing =
    "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nCIRCLE\r\n  8\r\nWalls\r\n 40\r\n1.500000\r\n 62\r\n     1\r\n"
    "  0\r\nLINE\r\n  8\r\n0\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";

}  // namespace

TEST(DxfEdit, ChangesNextToEachOtherAndAtTheEndApplyLikeAFullRead) {
    Document doc = parse(kCrlfDrawing + "trailing");
    Record circle = doc.record(*findEntity(doc, "CIRCLE"));
    Record line = doc.record(*findEntity(doc, "LINE"));
    DocumentEdit edit(doc);
    // Both inserts use the same index, and the removal further down ends exactly where the last
    // insert goes. Such changes touch without overlapping, so they must be accepted.
    edit.insertBefore(circle.begin, {{0, "POINT"}});
    edit.insertBefore(circle.begin, {{0, "POINT"}, {8, "second"}});
    // Seventeen characters replace five, so everything after this value moves by twelve bytes and
    // the applied index has to shift its offsets accordingly.
    edit.setValue(*findTag(doc, circle, 8), "Doors and windows");
    edit.setReal(*findTag(doc, circle, 40), 12.5);
    edit.removeTags(line.begin, line.end);
    edit.insertBefore(line.end, {{0, "CIRCLE"}, {40, "1.0"}});
    std::string bytes = rendered(edit);
    EXPECT_NE(bytes.find("Doors and windows"), std::string::npos);
    // Text after EOF belongs to no tag and still has to close the output.
    EXPECT_TRUE(bytes.ends_with("EOF\r\ntrailing"));
}

TEST(DxfEdit, UnchangedDocumentRendersItsOwnBytes) {
    Document doc = parse(kCrlfDrawing + "trailing junk");
    DocumentEdit edit(doc);
    EXPECT_TRUE(edit.empty());
    EXPECT_EQ(rendered(edit), doc.bytes());
}

TEST(DxfEdit, ValuesAreRewrittenInPlaceInTheFileStyle) {
    Document doc = parse(kCrlfDrawing);
    Record circle = doc.record(*findEntity(doc, "CIRCLE"));
    DocumentEdit edit(doc);
    edit.setValue(*findTag(doc, circle, 8), "Doors");
    edit.setReal(*findTag(doc, circle, 40), 2.25);
    edit.setInteger(*findTag(doc, circle, 62), 3);
    // The expected bytes come from replacements of equal length in the original, so a change to
    // any other byte, padding included, fails the comparison.
    std::string expected = kCrlfDrawing;
    expected.replace(expected.find("Walls"), 5, "Doors");
    expected.replace(expected.find("1.500000"), 8, "2.250000");
    expected.replace(expected.find("     1"), 6, "     3");
    EXPECT_EQ(rendered(edit), expected);
}

TEST(DxfEdit, NumbersKeepTheStyleOfTheValueTheyReplace) {
    struct Case {
        double value;
        const char* original;
        const char* written;
    };
    // The original sets the least number of decimals, not the most: 3 after "1.000000" becomes
    // "3.000000", yet 2.25 after "0.0" keeps both its decimals. A value as small as 1e-20 switches
    // to an exponent rather than turning into zero.
    for (const Case& c : {Case{2.5, "0.0", "2.5"}, Case{2.25, "0.0", "2.25"}, Case{3, "1.000000", "3.000000"},
                          Case{0.1, "1.000000000000000", "0.100000000000000"}, Case{2.5, "1", "2.5"},
                          Case{1e-20, "0.0", "1e-20"}, Case{7, "  1.5", "  7.0"}})
        EXPECT_EQ(formatRealLike(c.value, c.original), c.written) << c.original;
    // The width is kept, not the number of spaces: six characters stay six, so the second digit
    // takes the place of one space.
    EXPECT_EQ(formatIntegerLike(12, "     0"), "    12");
    EXPECT_EQ(formatIntegerLike(12, "0"), "12");
    EXPECT_EQ(formatReal(0), "0.0");
}

TEST(DxfEdit, InsertedAndRemovedRecordsKeepLineEndsAndPadding) {
    Document doc = parse(kCrlfDrawing);
    std::size_t line = *findEntity(doc, "LINE");
    DocumentEdit edit(doc);
    edit.removeTags(doc.record(line).begin, doc.record(line).end);
    // Inserting at the start of the removed range puts the new record where the old one stood. The
    // codes are given as plain numbers and come out padded like the others, 10 as " 10".
    edit.insertBefore(doc.record(line).begin, {{0, "POINT"}, {8, "0"}, {10, "1.0"}});
    std::string expected = kCrlfDrawing;
    const std::string lineRecord = "  0\r\nLINE\r\n  8\r\n0\r\n";
    expected.replace(expected.find(lineRecord), lineRecord.size(), "  0\r\nPOINT\r\n  8\r\n0\r\n 10\r\n1.0\r\n");
    std::string bytes = rendered(edit);
    EXPECT_EQ(bytes, expected);
    EXPECT_TRUE(parseDocument(bytes, "again.dxf").ok());
}

TEST(DxfEdit, OverlappingChangesAreRefused) {
    Document doc = parse(kCrlfDrawing);
    Record circle = doc.record(*findEntity(doc, "CIRCLE"));
    DocumentEdit edit(doc);
    edit.setValue(*findTag(doc, circle, 8), "A");
    // The removed range contains the layer tag changed just before. The conflict is reported by
    // render(), not when the changes are queued.
    edit.removeTags(circle.begin, circle.end);
    auto bytes = edit.render();
    ASSERT_FALSE(bytes.ok());
    EXPECT_NE(bytes.error().message.find("overlap"), std::string::npos);
}

TEST(DxfEdit, CyrillicTextReadsAndWritesBackInAnsi1251AndUtf8Drawings) {
    for (const char* name : {"cyrillic_ansi1251_ac1018.dxf", "cyrillic_utf8_ac1032.dxf"}) {
        SCOPED_TRACE(name);
        Document doc = load(name);
        TextCodec codec = TextCodec::forDocument(doc);
        std::size_t text = *findEntity(doc, "TEXT");
        std::size_t mtext = *findEntity(doc, "MTEXT");
        EXPECT_EQ(entityString(doc, codec, text, 1), "Привет, мир");
        EXPECT_EQ(mtextContents(doc, codec, mtext), "Строка\\PВторая строка");

        DocumentEdit edit(doc);
        setEntityString(edit, codec, text, 1, "Ёлка ∅ 中");  // ∅ and 中 are outside Windows-1251
        setMTextContents(edit, codec, mtext, "Новая\\Pстрока");
        auto changed = parseDocument(rendered(edit), name);
        ASSERT_TRUE(changed.ok()) << changed.error().message;
        EXPECT_EQ(entityString(*changed, codec, text, 1), "Ёлка ∅ 中");
        EXPECT_EQ(mtextContents(*changed, codec, mtext), "Новая\\Pстрока");
        std::string_view stored = changed->value(*findTag(*changed, changed->record(text), 1));
        // In the ANSI drawing Ё is the single byte A8, and the two characters outside the code
        // page are stored as escapes of their code points, 2205 and 4E2D. The UTF-8 drawing stores
        // the text as it is.
        EXPECT_EQ(stored, codec.isUtf8() ? "Ёлка ∅ 中" : "\xA8\xEB\xEA\xE0 \\U+2205 \\U+4E2D");
        EXPECT_EQ(stored.find('?'), std::string_view::npos);
    }
}

TEST(DxfEdit, DimensionOverrideAlsoChangesTheTextOfItsBlock) {
    struct Case {
        const char* oldOverride;  // empty: the dimension has no group 1
        const char* newOverride;
        const char* blockText;     // the block's MTEXT before
        const char* shown;         // and after
    };
    // "<>" stands for the measured value, 10 here. Only the measured text and what surrounds it
    // change, so the leading \A1; code survives: "R<>" turns "\A1;10" into "\A1;R10".
    for (const Case& c : {Case{"", "R<>", "\\A1;10", "\\A1;R10"}, Case{"<>", "<> mm", "\\A1;10", "\\A1;10 mm"},
                          Case{"R<>", "", "\\A1;R10", "\\A1;10"}, Case{"", "text", "10", "text"}}) {
        SCOPED_TRACE(c.newOverride);
        // With no old override the dimension has no group 1 at all, so the edit has to add the tag
        // rather than rewrite it.
        std::string override = *c.oldOverride ? std::string("1\n") + c.oldOverride + "\n" : "";
        Document doc = parse("0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\n*D1\n0\nMTEXT\n100\nAcDbMText\n1\n" +
                             std::string(c.blockText) + "\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nDIMENSION\n"
                             "100\nAcDbDimension\n2\n*D1\n70\n0\n42\n10.0\n" + override + "0\nENDSEC\n0\nEOF\n");
        TextCodec codec("CP1252");
        DocumentEdit edit(doc);
        setDimensionOverride(edit, codec, *findEntity(doc, "DIMENSION"), c.newOverride);
        Document changed = parse(rendered(edit));
        // Clearing the override may either drop the tag or leave it empty; value_or accepts both.
        EXPECT_EQ(entityString(changed, codec, *findEntity(changed, "DIMENSION"), 1).value_or(""), c.newOverride);
        auto block = findBlock(changed, "*D1");
        ASSERT_TRUE(block);
        // The MTEXT is the record right after BLOCK in the drawing built above.
        EXPECT_EQ(mtextContents(changed, codec, *block + 1), c.shown);
    }
}

TEST(DxfEdit, LongMTextIsWrittenInChunks) {
    Document doc = load("cyrillic_ansi1251_ac1018.dxf");
    TextCodec codec = TextCodec::forDocument(doc);
    std::size_t mtext = *findEntity(doc, "MTEXT");
    std::string text;
    for (int i = 0; i < 120; ++i) text += "Щ∅ ";
    DocumentEdit edit(doc);
    setMTextContents(edit, codec, mtext, text);
    auto changed = parseDocument(rendered(edit), "chunks.dxf");
    ASSERT_TRUE(changed.ok());
    Record r = changed->record(mtext);
    // In Windows-1251 each repeat takes 1 byte for Щ, 7 for \U+2205 and 1 for the space. With at
    // most 250 bytes to a chunk, four go to group 3 and the rest to group 1.
    EXPECT_EQ(findTags(*changed, r, 3, "AcDbMText").size(), 4u);  // 120 * 9 bytes = 1080 bytes
    EXPECT_EQ(mtextContents(*changed, codec, mtext), text);
}

TEST(DxfEdit, BinaryDrawingValuesAreRewrittenAsBinaryTags) {
    for (bool twoByte : {false, true}) {
        Document doc = parse(binaryDrawing(twoByte));
        Record circle = doc.record(*findEntity(doc, "CIRCLE"));
        DocumentEdit edit(doc);
        edit.setReal(*findTag(doc, circle, 40), 7.5);
        edit.setInteger(*findTag(doc, circle, 62), 3);
        edit.insertBefore(circle.end, {{0, "POINT"}, {8, "Layer"}});
        Document changed = parse(rendered(edit));
        // The records are looked up again in the changed document, because a Record holds tag
        // indexes of the document it came from.
        Record c = changed.record(*findEntity(changed, "CIRCLE"));
        EXPECT_EQ(changed.real(*findTag(changed, c, 40)), 7.5);
        EXPECT_EQ(changed.integer(*findTag(changed, c, 62)), 3);
        auto point = findEntity(changed, "POINT");
        ASSERT_TRUE(point);
        EXPECT_EQ(changed.value(*findTag(changed, changed.record(*point), 8)), "Layer");
    }
}
