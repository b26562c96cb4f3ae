// One text changed at the document level: the reference reader (ezdxf) reads the result, its
// audit finds nothing new, and nothing but that object (and a dimension's own block) differs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "corpus_files.h"
#include "host/dbents.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/DocumentEdit.h"
#include "workbench/dxf/DrawingReader.h"
#include "workbench/dxf/DrawingWriter.h"
#include "workbench/dxf/Loader.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/TextEdits.h"
#include "workbench/dxf/TextScan.h"

using namespace wb::dxf;
namespace fs = std::filesystem;

namespace {

const char* const kPython = "/usr/bin/python3";

struct Kind {
    const char* type;
    const char* newText;
};

const Kind kKinds[] = {
    {"TEXT", "Zendry Ёж ∅ 45°"},
    {"MTEXT", "Первая строка\\PВторая ∅ строка, довольно длинная, чтобы не уместиться в один кусок: "
              "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"
              "1234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234"},
    {"ATTRIB", "Значение ∅"},
    {"DIMENSION", "R<> мм"},
};

struct Param {
    corpus::Collection collection;
    Kind kind;
};

std::vector<Param> params() {
    std::vector<Param> out;
    for (const auto& c : corpus::collections())
        for (const Kind& k : kKinds) out.push_back({c, k});
    return out;
}

// The first entity of the type, preferring model and paper space over block definitions.
std::optional<std::size_t> sampleOf(const Document& doc, std::string_view type) {
    if (auto k = findEntity(doc, type)) return k;
    for (std::size_t k = 0; k < doc.recordCount(); ++k)
        if (doc.recordType(k) == type) return k;
    return std::nullopt;
}

struct Change {
    std::string original;
    std::string changed;
    std::string handle;
    std::string charset;
};

// Writes the changed drawing and checks that the bytes outside the changed records are the same.
std::optional<Change> changeOne(const std::string& file, const Kind& kind, const fs::path& out, int n) {
    auto doc = loadDocument(file);
    if (!doc) return std::nullopt;
    auto k = sampleOf(*doc, kind.type);
    if (!k) return std::nullopt;
    Record r = doc->record(*k);
    std::string handle(handleOf(*doc, r));
    if (handle.empty()) handle = "-";  // R12 without handles: the script finds it as the one that changed
    TextCodec codec = TextCodec::forDocument(*doc);
    DocumentEdit edit(*doc);
    std::string_view type = kind.type;
    if (type == "MTEXT")
        setMTextContents(edit, codec, *k, kind.newText);
    else if (type == "DIMENSION")
        setDimensionOverride(edit, codec, *k, kind.newText);
    else
        setEntityString(edit, codec, *k, 1, kind.newText);
    auto bytes = edit.render();
    EXPECT_TRUE(bytes.ok());
    if (!bytes) return std::nullopt;
    std::string_view before = doc->bytes(), after = *bytes;
    std::size_t start = doc->tags().start(r.begin);
    std::size_t tail = before.size() - doc->tags().end(r.end - 1);
    if (type == "DIMENSION") {
        // The block of the dimension may come before or after it.
        if (auto name = findTag(*doc, r, 2, "AcDbDimension"))
            if (auto block = findBlock(*doc, trimmed(doc->value(*name)))) {
                auto [first, end] = blockEntities(*doc, *block);
                start = std::min(start, doc->tags().start(doc->record(first).begin));
                tail = std::min(tail, before.size() - doc->tags().start(doc->record(end).begin));
            }
    }
    EXPECT_EQ(before.substr(0, start), after.substr(0, start)) << file << ": bytes before the change differ";
    EXPECT_EQ(before.substr(before.size() - tail), after.substr(after.size() - tail))
        << file << ": bytes after the change differ";
    Change change{file, (out / (std::to_string(n) + ".dxf")).string(), handle, codec.charset()};
    std::ofstream(change.changed, std::ios::binary) << *bytes;
    return change;
}

// Changes the first entity of the kind through the database and saves the drawing.
std::optional<Change> changeOneInDatabase(const std::string& file, const Kind& kind, const fs::path& out, int n) {
    std::string copy = (out / (std::to_string(n) + ".dxf")).string();
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add);  // a read-only drawing is not saved over
    auto db = loadDrawing(copy);
    if (!db) return std::nullopt;
    auto& impl = wb::db::impl(**db);
    auto doc = loadDocument(file);
    auto k = sampleOf(*doc, kind.type);
    if (!k) return std::nullopt;
    AcDbObject* target = nullptr;
    for (AcDbObjectId block : impl.recordsOf(impl.blockTable()))
        for (AcDbObjectId id : impl.entitiesOf(block)) {
            std::vector<AcDbObjectId> ids{id};
            if (auto* ref = dynamic_cast<const AcDbBlockReference*>(impl.peek(id)))
                for (AcDbObjectId a : wb::db::Access::attributes(*ref)) ids.push_back(a);
            for (AcDbObjectId candidate : ids)
                if (impl.stubOf(candidate)->sourceRecord == *k) target = const_cast<AcDbObject*>(impl.peek(candidate));
        }
    if (!target) return std::nullopt;
    std::string_view type = kind.type;
    // Changed as the host's commands change it: open for write, which is how a save knows to
    // compare the object with its record.
    AcDbObject* opened = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(opened, target->objectId(), AcDb::kForWrite), Acad::eOk);
    if (type == "MTEXT") wb::db::Access::contents(*static_cast<AcDbMText*>(target)) = kind.newText;
    else if (type == "DIMENSION") wb::db::Access::override(*static_cast<AcDbDimension*>(target)) = kind.newText;
    else wb::db::Access::text(*static_cast<AcDbText*>(target)) = kind.newText;
    if (opened) opened->close();
    auto saved = saveDrawing(**db, copy, SaveOptions{.keepBackup = false});
    EXPECT_TRUE(saved.ok()) << (saved.ok() ? "" : saved.error().message);
    if (!saved) return std::nullopt;
    std::string handle(handleOf(*doc, doc->record(*k)));
    return Change{file, copy, handle.empty() ? "-" : handle, TextCodec::forDocument(*doc).charset()};
}

using ChangeOne = std::optional<Change> (*)(const std::string&, const Kind&, const fs::path&, int);

// Changes one entity in every drawing of the collection and lets ezdxf judge the results.
void checkWithEzdxf(const Param& p, ChangeOne changeOneIn, const char* how) {
    if (auto why = corpus::absenceOf(p.collection); !why.empty()) GTEST_SKIP() << why;
    if (::access(kPython, X_OK) != 0) GTEST_SKIP() << kPython << " is missing: skipped";
    fs::path out = fs::temp_directory_path() / ("zendry-dxf-edit-" + std::string(how) + "-" + p.collection.name + "-" +
                                                p.kind.type + "-" + std::to_string(::getpid()));
    fs::create_directories(out);
    std::vector<Change> changes;
    for (const std::string& file : corpus::filesOf(p.collection))
        if (auto c = changeOneIn(file, p.kind, out, static_cast<int>(changes.size()))) changes.push_back(*c);
    if (changes.empty()) {
        fs::remove_all(out);
        GTEST_SKIP() << "no " << p.kind.type << " in " << p.collection.name;
    }
    std::string list = (out / "pairs.txt").string();
    {
        std::ofstream pairs(list);
        for (const Change& c : changes)
            pairs << c.original << '\t' << c.changed << '\t' << c.handle << '\t' << p.kind.type << '\t'
                  << p.kind.newText << '\t' << c.charset << '\n';
    }
    std::string command = std::string(kPython) + " " + ZENDRY_EZDXF_COMPARE + " < " + list;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> verdicts;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) verdicts.emplace_back(line, std::strcspn(line, "\n"));
    EXPECT_EQ(::pclose(pipe), 0) << command;
    ASSERT_EQ(verdicts.size(), changes.size()) << command;
    std::size_t skipped = 0;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (verdicts[i].starts_with("SKIP ")) {
            std::cout << changes[i].original << ": " << verdicts[i] << "\n";
            ++skipped;
            continue;
        }
        EXPECT_EQ(verdicts[i], "OK") << changes[i].original << " (" << p.kind.type << " " << changes[i].handle << ")";
    }
    EXPECT_LT(skipped, changes.size()) << "ezdxf read none of the originals";
    std::cout << p.collection.name << " " << p.kind.type << " (" << how << "): " << changes.size() - skipped
              << " drawings checked by ezdxf, " << skipped << " it cannot read itself\n";
    fs::remove_all(out);
}

void PrintTo(const Param& p, std::ostream* os) { *os << p.collection.name << " " << p.kind.type; }

class DxfCorpusEdit : public testing::TestWithParam<Param> {};

}  // namespace

TEST_P(DxfCorpusEdit, ReferenceReaderSeesOnlyTheChange) { checkWithEzdxf(GetParam(), changeOne, "document"); }

TEST_P(DxfCorpusEdit, ReferenceReaderSeesOnlyTheChangeMadeInTheDatabase) {
    checkWithEzdxf(GetParam(), changeOneInDatabase, "database");
}

INSTANTIATE_TEST_SUITE_P(Collections, DxfCorpusEdit, testing::ValuesIn(params()),
                         [](const testing::TestParamInfo<Param>& info) {
                             return info.param.collection.name + "_" + info.param.kind.type;
                         });
