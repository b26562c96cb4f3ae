#include "workbench/dxf/TextEdits.h"

#include <initializer_list>

#include "workbench/dxf/MTextChunks.h"
#include "workbench/dxf/NumberFormat.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

std::string_view textSubclassOf(std::string_view type) {
    if (type == "MTEXT") return "AcDbMText";
    if (type == "DIMENSION") return "AcDbDimension";
    return "AcDbText";  // TEXT, ATTRIB, ATTDEF keep their string in the text subclass
}

std::optional<std::string> entityString(const Document& doc, const TextCodec& codec, std::size_t record,
                                        int code) {
    Record r = doc.record(record);
    auto tag = findTag(doc, r, code, textSubclassOf(doc.recordType(record)));
    if (!tag) return std::nullopt;
    return codec.decode(doc.value(*tag));
}

std::string mtextContents(const Document& doc, const TextCodec& codec, std::size_t record) {
    Record r = doc.record(record);
    std::string stored;
    for (TagIndex i : findTags(doc, r, 3, "AcDbMText")) stored += doc.value(i);
    if (auto last = findTag(doc, r, 1, "AcDbMText")) stored += doc.value(*last);
    return codec.decode(stored);
}

namespace {

// Where a missing tag goes: after the last tag of `after` codes in the subclass.
TagIndex insertionPoint(const Document& doc, const Record& r, std::string_view subclass,
                        std::initializer_list<int> after) {
    std::optional<TagIndex> last;
    for (int code : after)
        for (TagIndex i : findTags(doc, r, code, subclass))
            if (!last || i > *last) last = i;
    if (last) return *last + 1;
    return ownData(doc, r).end;
}

void setString(DocumentEdit& edit, const TextCodec& codec, std::size_t record, int code, std::string_view utf8,
               std::initializer_list<int> after) {
    const Document& doc = edit.document();
    Record r = doc.record(record);
    std::string_view subclass = textSubclassOf(doc.recordType(record));
    std::string stored = codec.encode(utf8);
    if (auto tag = findTag(doc, r, code, subclass)) {
        edit.setValue(*tag, std::move(stored));
        return;
    }
    edit.insertBefore(insertionPoint(doc, r, subclass, after), {NewTag{code, std::move(stored)}});
}

// Leading MTEXT format codes ("\A1;", "\H2.5;") that a dimension block's text starts with.
std::size_t formatPrefixLength(std::string_view text) {
    std::size_t pos = 0;
    while (pos + 2 < text.size() && text[pos] == '\\' && std::string_view("AHWQTFfCc").find(text[pos + 1]) != std::string_view::npos) {
        std::size_t semicolon = text.find(';', pos);
        if (semicolon == std::string_view::npos) break;
        pos = semicolon + 1;
    }
    return pos;
}

// The measurement as the block shows it, recovered from its old text and the old override.
std::string measurementText(std::string_view shown, std::optional<std::string> oldOverride, double measured) {
    std::string_view o = oldOverride ? std::string_view(*oldOverride) : std::string_view();
    if (o.empty() || o == "<>") return std::string(shown);
    auto marker = o.find("<>");
    if (marker != std::string_view::npos) {
        std::string_view before = o.substr(0, marker), after = o.substr(marker + 2);
        if (shown.starts_with(before) && shown.ends_with(after) && shown.size() >= before.size() + after.size())
            return std::string(shown.substr(before.size(), shown.size() - before.size() - after.size()));
    }
    std::string text = formatReal(measured);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string shownText(std::string_view override, std::string_view measurement) {
    if (override.empty()) return std::string(measurement);
    if (override == " ") return {};
    std::string out(override);
    for (auto pos = out.find("<>"); pos != std::string::npos; pos = out.find("<>", pos + measurement.size()))
        out.replace(pos, 2, measurement);
    return out;
}

}  // namespace

void setEntityString(DocumentEdit& edit, const TextCodec& codec, std::size_t record, int code,
                     std::string_view utf8) {
    setString(edit, codec, record, code, utf8, {});
}

void setMTextContents(DocumentEdit& edit, const TextCodec& codec, std::size_t record, std::string_view utf8) {
    const Document& doc = edit.document();
    Record r = doc.record(record);
    std::vector<NewTag> tags = mtextContentTags(codec.encodeUnits(utf8));
    std::vector<TagIndex> chunks = findTags(doc, r, 3, "AcDbMText");
    auto last = findTag(doc, r, 1, "AcDbMText");
    if (last) chunks.push_back(*last);
    if (chunks.empty()) {
        edit.insertBefore(insertionPoint(doc, r, "AcDbMText", {10, 20, 30, 40, 41, 46, 71, 72}), tags);
        return;
    }
    // The chunks usually stand together; any that do not are removed where they are.
    TagIndex first = chunks.front();
    TagIndex end = first + 1;
    while (end < r.end && (doc.code(end) == 3 || (doc.code(end) == 1 && last && end <= *last))) ++end;
    edit.replaceTags(first, end, tags);
    for (TagIndex i : chunks)
        if (i >= end) edit.removeTags(i, i + 1);
}

void setDimensionOverride(DocumentEdit& edit, const TextCodec& codec, std::size_t record, std::string_view utf8) {
    const Document& doc = edit.document();
    Record r = doc.record(record);
    std::optional<std::string> oldOverride = entityString(doc, codec, record, 1);
    setString(edit, codec, record, 1, utf8, {2, 10, 20, 30, 11, 21, 31, 70, 71, 72, 41, 42});

    auto blockName = findTag(doc, r, 2, "AcDbDimension");
    if (!blockName) return;
    auto block = findBlock(doc, trimmed(doc.value(*blockName)));
    if (!block) return;
    double measured = 0;
    if (auto m = findTag(doc, r, 42, "AcDbDimension")) measured = doc.real(*m).value_or(0);
    auto [first, end] = blockEntities(doc, *block);
    for (std::size_t k = first; k < end; ++k) {
        std::string_view type = doc.recordType(k);
        if (type != "MTEXT" && type != "TEXT") continue;
        std::string old = type == "MTEXT" ? mtextContents(doc, codec, k) : entityString(doc, codec, k, 1).value_or("");
        std::size_t prefix = formatPrefixLength(old);
        std::string measurement = measurementText(std::string_view(old).substr(prefix), oldOverride, measured);
        std::string shown = old.substr(0, prefix) + shownText(utf8, measurement);
        if (type == "MTEXT")
            setMTextContents(edit, codec, k, shown);
        else
            setEntityString(edit, codec, k, 1, shown);
    }
}

}  // namespace wb::dxf
