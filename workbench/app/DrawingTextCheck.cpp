/*
 * Checks the words in one drawing's texts and, when asked, rewrites those typed in the wrong
 * keyboard layout. The document is loaded, its text records are listed, and each text is decoded
 * to UTF-16 and given to the word check. Findings go into the result, while corrections gather in
 * one edit that is saved over the same path at the end. Records are addressed by their index in
 * the loaded document throughout.
 */
#include "workbench/app/DrawingTextCheck.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "spelling/utf.h"
#include "spelling/word_check.h"
#include "workbench/dxf/DocumentEdit.h"
#include "workbench/dxf/DocumentSave.h"
#include "workbench/dxf/Loader.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/TextCodec.h"
#include "workbench/dxf/TextEdits.h"

namespace wb::app {
namespace {

enum class TextKind { String, MText, DimensionOverride };

std::optional<TextKind> textKindOf(std::string_view type)
{
    if (type == "TEXT" || type == "ATTRIB" || type == "ATTDEF")
        return TextKind::String;
    if (type == "MTEXT")
        return TextKind::MText;
    if (type == "DIMENSION")
        return TextKind::DimensionOverride;
    return std::nullopt;
}

// A missing tag gives an empty string, the same as an empty value.
std::string valueOf(const dxf::Document& doc, const dxf::Record& r, int code)
{
    const auto tag = dxf::findTag(doc, r, code);
    return tag ? std::string(doc.value(*tag)) : std::string();
}

std::string positionOf(const dxf::Document& doc, const dxf::Record& r)
{
    const auto x = dxf::findTag(doc, r, 10);
    const auto y = dxf::findTag(doc, r, 20);
    const auto number = [&](std::optional<dxf::TagIndex> tag) {
        // A coordinate that is missing or does not read as a number is reported as 0.
        const auto value = tag ? doc.real(*tag) : std::nullopt;
        char text[32];
        // Six significant digits: 1234.5678 is written as 1234.57.
        std::snprintf(text, sizeof text, "%.6g", value.value_or(0.0));
        return std::string(text);
    };
    return number(x) + "," + number(y);
}

// A TSV field holds no tab and no line break.
std::string field(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

// The records of the drawing that hold text, skipping the blocks that draw dimensions.
std::vector<std::size_t> textRecords(const dxf::Document& doc)
{
    std::vector<std::size_t> records;
    // This order is also the order of the findings: entities first, then the contents of blocks.
    for (const std::string_view name : {"ENTITIES", "BLOCKS"}) {
        const dxf::Section* section = doc.section(name);
        if (section == nullptr)
            continue;
        const auto [first, end] = doc.recordsIn(*section);
        bool dimensionBlock = false;
        for (std::size_t k = first; k < end; ++k) {
            const std::string_view type = doc.recordType(k);
            if (type == "BLOCK") {
                const std::string block = valueOf(doc, doc.record(k), 2);
                // rfind from position 0 tests for a prefix, so "*D12" is skipped and
                // "*Model_Space" is not. The text in such a block is only the drawn form of a
                // dimension, whose own record is visited for its override.
                dimensionBlock = block.rfind("*D", 0) == 0 || block.rfind("*d", 0) == 0;
            } else if (type == "ENDBLK") {
                dimensionBlock = false;
            } else if (!dimensionBlock && textKindOf(type)) {
                records.push_back(k);
            }
        }
    }
    return records;
}

std::string decodedText(const dxf::Document& doc, const dxf::TextCodec& codec, std::size_t k, TextKind kind)
{
    // Long MTEXT contents are spread over several tags and need their own reader; the other kinds
    // keep their string in group 1.
    if (kind == TextKind::MText)
        return dxf::mtextContents(doc, codec, k);
    return dxf::entityString(doc, codec, k, 1).value_or(std::string());
}

}  // namespace

DrawingCheck checkDrawingText(const std::string& path, spelling::WordCheck& check, bool fixLayout)
{
    DrawingCheck result;
    auto loaded = dxf::loadDocument(path);
    if (!loaded) {
        result.error = loaded.error().message;
        return result;
    }
    const dxf::Document& doc = *loaded;
    const dxf::TextCodec codec = dxf::TextCodec::forDocument(doc);
    dxf::DocumentEdit edit(doc);
    // Kept for the whole drawing, so that a word repeated in many texts is looked up once. Words
    // without a suggestion are kept too, as empty strings.
    std::unordered_map<std::u16string, std::string> suggestions;

    for (const std::size_t k : textRecords(doc)) {
        // Always has a value, since textRecords lists only records whose type has a kind.
        const TextKind kind = *textKindOf(doc.recordType(k));
        const std::u16string text = spelling::Utf16FromUtf8(decodedText(doc, codec, k, kind));
        std::vector<spelling::WordFinding> found = check.Check(text);
        if (found.empty())
            continue;
        const dxf::Record record = doc.record(k);
        const std::string handle(dxf::handleOf(doc, record));
        const std::string layer = field(valueOf(doc, record, 8));
        const std::string position = positionOf(doc, record);
        std::u16string fixed = text;
        bool changed = false;
        // From the last word back, so that the positions of the earlier ones hold.
        for (auto it = found.rbegin(); it != found.rend(); ++it) {
            const bool wrongLayout = it->kind == spelling::WordKind::WrongLayout;
            auto cached = suggestions.find(it->word);
            if (cached == suggestions.end()) {
                const auto offered = check.Suggestions(*it, 1);
                cached = suggestions.emplace(it->word, offered.empty() ? std::string() : spelling::Utf8FromUtf16(offered.front())).first;
            }
            // Only layout mistakes are rewritten. Unknown words are reported with a suggestion but
            // their text is left alone, and a corrected word is still listed as a finding.
            if (wrongLayout && fixLayout) {
                fixed.replace(it->start, it->length, it->conversion);
                changed = true;
            }
            result.findings.push_back({handle, layer, position, field(spelling::Utf8FromUtf16(it->word)), wrongLayout,
                                       field(wrongLayout ? spelling::Utf8FromUtf16(it->conversion) : cached->second)});
        }
        // The loop added this text's findings last word first. Only that tail is turned round, one
        // entry for each word found: with 3 earlier findings and 2 new ones, entries 3 and 4
        // change places.
        std::reverse(result.findings.end() - static_cast<std::ptrdiff_t>(found.size()), result.findings.end());
        if (!changed)
            continue;
        // All corrections of a text are written at once, through the setter that matches the way
        // its kind was read.
        const std::string utf8 = spelling::Utf8FromUtf16(fixed);
        if (kind == TextKind::String)
            dxf::setEntityString(edit, codec, k, 1, utf8);
        else if (kind == TextKind::MText)
            dxf::setMTextContents(edit, codec, k, utf8);
        else
            dxf::setDimensionOverride(edit, codec, k, utf8);
        // Counts texts, not words: two corrected words in one text add 1.
        ++result.fixedEntities;
    }
    // Without a correction the file is not written at all. A failed save sets the error but keeps
    // the findings, so the caller can still print them.
    if (!edit.empty()) {
        auto saved = dxf::saveDocument(doc, &edit, path);
        if (!saved)
            result.error = saved.error().message;
    }
    return result;
}

}  // namespace wb::app
