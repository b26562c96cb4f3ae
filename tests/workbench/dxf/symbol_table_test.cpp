// Layer states and new text styles through the database: what is read from the LAYER and STYLE
// tables, what a save writes back, and what ezdxf makes of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "tests/workbench/db/model_space.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/dxf/DrawingReader.h"
#include "workbench/dxf/DrawingWriter.h"

using namespace wb::dxf;
using wb::db::LayerState;
namespace fs = std::filesystem;

namespace {

const std::string kFixture = std::string(ZENDRY_SOURCE_DIR) + "/tests/workbench/dxf/data/layer_states_ac1018.dxf";

std::string readFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What ezdxf prints for a drawing: its audit's error count, then one line per layer or style.
std::string ezdxf(const std::string& file, const std::string& perRecord) {
    std::string script = "import ezdxf,sys\n"
                         "d=ezdxf.readfile(sys.argv[1])\n"
                         "print('audit',len(d.audit().errors))\n" +
                         perRecord;
    std::string command = "/usr/bin/python3 -c \"" + script + "\" '" + file + "' 2>&1";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buf[4096];
    while (pipe && std::fgets(buf, sizeof buf, pipe)) out += buf;
    if (pipe) ::pclose(pipe);
    return out;
}

const std::string kLayers = "for l in d.layers: print(l.dxf.name,'off' if l.is_off() else 'on','frozen' if l.is_frozen() "
                            "else '-','locked' if l.is_locked() else '-',l.dxf.color)\n";
const std::string kStyles = "print('table',d.styles.head.dxf.handle)\n"
                            "for s in d.styles: print(s.dxf.name,repr(s.dxf.font),repr(s.dxf.bigfont),s.dxf.flags,"
                            "s.dxf.height,s.dxf.width,s.dxf.oblique,s.dxf.generation_flags,s.dxf.last_height,s.dxf.owner)\n";

// Group 70 of a table's head: the number of entries it declares.
std::string tableCount(const std::string& bytes, const std::string& table) {
    std::size_t head = bytes.find("0\r\nTABLE\r\n  2\r\n" + table + "\r\n");
    std::size_t count = bytes.find(" 70\r\n", head);
    if (head == std::string::npos || count == std::string::npos) return "none";
    count += 5;
    return bytes.substr(count, bytes.find('\r', count) - count);
}

LayerState layerState(bool off, bool locked, bool frozen, int colour, std::string linetype = "Continuous") {
    return {off, locked, frozen, colour, std::move(linetype)};
}

class DxfSymbolTables : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zendry-dxf-tables-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    std::unique_ptr<AcDbDatabase> openFixture(const std::string& name) {
        fs::copy_file(kFixture, path(name), fs::copy_options::overwrite_existing);
        auto db = loadDrawing(path(name));
        EXPECT_TRUE(db.ok()) << (db.ok() ? "" : db.error().message);
        return db.ok() ? std::move(db).value() : nullptr;
    }

    fs::path folder_;
};

TEST_F(DxfSymbolTables, LayerStatesAreReadAndAnUnchangedDrawingSavesByteIdentical) {
    auto db = openFixture("layers.dxf");
    ASSERT_TRUE(db);
    const auto& layers = wb::db::impl(*db).layers();
    EXPECT_TRUE(layers.get("Hidden") == layerState(true, false, false, 1)) << "negative colour: off";
    EXPECT_TRUE(layers.get("FRAME") == layerState(false, true, false, 3)) << "flag 4: locked, names without case";
    EXPECT_TRUE(layers.get("Old") == layerState(false, false, true, 2)) << "flag 1: frozen";
    EXPECT_TRUE(layers.get("Old").hidden());
    EXPECT_TRUE(layers.get("Notes") == layerState(false, false, false, 5));
    EXPECT_TRUE(layers.get("Sketch") == LayerState{}) << "a layer the table lacks is on";
    EXPECT_EQ(wb::db::impl(*db).linetypes(), std::vector<std::string>{"Continuous"});

    ASSERT_TRUE(saveDrawing(*db, path("layers.dxf")).ok());
    EXPECT_TRUE(readFile(path("layers.dxf")) == readFile(kFixture));
}

TEST_F(DxfSymbolTables, ChangedLayerStatesRewriteOnlyTheValuesThatChanged) {
    auto db = openFixture("layers.dxf");
    ASSERT_TRUE(db);
    auto& layers = wb::db::impl(*db).layers();
    layers.set("Hidden", layerState(false, false, false, 6));
    layers.set("Frame", layerState(true, false, false, 3));
    layers.set("Notes", layerState(false, true, true, 5));
    layers.set("Old", layerState(false, true, true, 2));
    auto saved = saveDrawing(*db, path("layers.dxf"));
    ASSERT_TRUE(saved.ok()) << saved.error().message;

    auto before = linesOf(readFile(kFixture)), after = linesOf(readFile(path("layers.dxf")));
    ASSERT_EQ(before.size(), after.size()) << "nothing inserted or removed";
    std::vector<std::pair<std::string, std::string>> changed;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) changed.emplace_back(before[i], after[i]);
    std::vector<std::pair<std::string, std::string>> expected = {
        {"-1\r", "6\r"},  // Hidden's colour: on, and magenta
        {"4\r", "0\r"},   // Frame's flags: unlocked
        {"3\r", "-3\r"},  // Frame's colour: off
        {"0\r", "5\r"},   // Notes' flags: frozen and locked
        {"1\r", "5\r"},   // Old's flags: still frozen, now locked
    };
    EXPECT_EQ(changed, expected);

    EXPECT_EQ(ezdxf(path("layers.dxf"), kLayers),
              "audit 0\n"
              "0 on - - 7\n"
              "Hidden on - - 6\n"
              "Frame off - - -3\n"
              "Notes on frozen locked 5\n"
              "Old on frozen locked 2\n"
              "Defpoints on - - 7\n");

    auto reread = loadDrawing(path("layers.dxf"));
    ASSERT_TRUE(reread.ok());
    const auto& again = wb::db::impl(**reread).layers();
    EXPECT_TRUE(again.get("Hidden") == layerState(false, false, false, 6));
    EXPECT_TRUE(again.get("Frame") == layerState(true, false, false, 3));
    EXPECT_TRUE(again.get("Notes") == layerState(false, true, true, 5));
    EXPECT_TRUE(again.get("Old") == layerState(false, true, true, 2));
}

TEST_F(DxfSymbolTables, ALayerTheTableLacksGetsARecordWithItsState) {
    auto db = openFixture("layers.dxf");
    ASSERT_TRUE(db);
    wb::db::impl(*db).layers().set("Sketch", layerState(true, true, true, 4));
    auto saved = saveDrawing(*db, path("layers.dxf"));
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    std::string view = ezdxf(path("layers.dxf"), kLayers);
    EXPECT_EQ(view.substr(0, 8), "audit 0\n");
    EXPECT_NE(view.find("Sketch off frozen locked -4\n"), std::string::npos) << view;
    EXPECT_EQ(tableCount(readFile(path("layers.dxf")), "LAYER"), "6") << "the table counts its new entry";

    auto reread = loadDrawing(path("layers.dxf"));
    ASSERT_TRUE(reread.ok());
    EXPECT_TRUE(wb::db::impl(**reread).layers().get("sketch") == layerState(true, true, true, 4));
    EXPECT_GT(wb::db::impl(**reread).nextHandle(), 0x40u) << "$HANDSEED moved past the new record";
}

// The add-on's symbol style, added the way it adds it.
AcDbObjectId addSymbolStyle(AcDbDatabase& db) {
    AcDbTextStyleTable* table = nullptr;
    EXPECT_EQ(db.getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbTextStyleTableRecord;
    EXPECT_EQ(record->setName("QPX"), Acad::eOk);
    EXPECT_EQ(record->setFileName("Qpx.shx"), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    table->close();
    record->close();
    return id;
}

TEST_F(DxfSymbolTables, ANewTextStyleIsWrittenWithItsTableCountAndSavesAgainUnchanged) {
    struct Case {
        const char* name;
        bool fromFixture;
    };
    for (const Case& c : {Case{"read from a file", true}, Case{"new drawing", false}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<AcDbDatabase> db = c.fromFixture ? openFixture("styles.dxf") : std::make_unique<AcDbDatabase>();
        ASSERT_TRUE(db);
        AcDbObjectId id = addSymbolStyle(*db);
        auto saved = saveDrawing(*db, path("styles.dxf"));
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        std::string first = readFile(path("styles.dxf"));
        auto& impl = wb::db::impl(*db);
        EXPECT_EQ(tableCount(first, "STYLE"), std::to_string(impl.recordsOf(impl.textStyleTable()).size()));
        EXPECT_EQ(impl.recordsOf(impl.textStyleTable()).size(), 2u) << "Standard and QPX";

        std::string view = ezdxf(path("styles.dxf"), kStyles);
        EXPECT_EQ(view.substr(0, 8), "audit 0\n") << view;
        std::size_t table = view.find("table "), tableEnd = view.find('\n', table);
        ASSERT_NE(table, std::string::npos) << view;
        std::string owner = view.substr(table + 6, tableEnd - table - 6);
        EXPECT_NE(view.find("QPX 'Qpx.shx' '' 0 0.0 1.0 0.0 0 2.5 " + owner + "\n"), std::string::npos)
            << "flags, height, width, oblique, generation, last height, owner: " << view;

        ASSERT_TRUE(saveDrawing(*db, path("styles.dxf")).ok());
        EXPECT_TRUE(readFile(path("styles.dxf")) == first) << "saving again without edits";

        auto reread = loadDrawing(path("styles.dxf"));
        ASSERT_TRUE(reread.ok());
        EXPECT_FALSE(wb::db::impl(**reread).findRecord(wb::db::impl(**reread).textStyleTable(), "QPX").isNull());
        EXPECT_FALSE(id.isNull());
    }
}

void addBlock(AcDbDatabase& db) {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db.getSymbolTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord;
    ASSERT_EQ(record->setName("Stamp"), Acad::eOk);
    ASSERT_EQ(table->add(record), Acad::eOk);
    table->close();
    record->close();
}

TEST_F(DxfSymbolTables, ObjectsTheWriterCannotWriteYetRefuseTheSaveAndLeaveTheFile) {
    struct Case {
        const char* name;
        void (*add)(AcDbDatabase&);
        const char* says;
    };
    const Case cases[] = {
        {"dimension", [](AcDbDatabase& db) { appendToModelSpace(db, new AcDbRotatedDimension()); },
         "a new DIMENSION cannot be written to DXF yet"},
        {"foreign entity", [](AcDbDatabase& db) { appendToModelSpace(db, new wb::db::ForeignEntity("3DFACE")); },
         "a new 3DFACE cannot be written to DXF yet"},
        {"block definition", addBlock, "a new block definition (Stamp) cannot be written to DXF yet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto db = openFixture("refused.dxf");
        ASSERT_TRUE(db);
        c.add(*db);
        auto saved = saveDrawing(*db, path("refused.dxf"));
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().message, path("refused.dxf") + ": cannot save: " + c.says);
        EXPECT_TRUE(readFile(path("refused.dxf")) == readFile(kFixture));
        EXPECT_FALSE(fs::exists(path("refused.bak")));
    }
}

}  // namespace

TEST_F(DxfSymbolTables, ARenamedStyleIsRenamedInEveryTextThatNamesItAndNothingElseChanges) {
    {
        auto db = openFixture("renamed.dxf");
        ASSERT_TRUE(db);
        AcDbObjectId style = addSymbolStyle(*db);
        appendToModelSpace(*db, new AcDbText(AcGePoint3d(1, 2, 0), "Knot", style, 2.5));
        appendToModelSpace(*db, new AcDbText(AcGePoint3d(1, 6, 0), "Plain", AcDbObjectId::kNull, 2.5));
        ASSERT_TRUE(saveDrawing(*db, path("renamed.dxf")).ok());
    }
    auto db = loadDrawing(path("renamed.dxf"));
    ASSERT_TRUE(db.ok());
    const std::string before = readFile(path("renamed.dxf"));
    auto& impl = wb::db::impl(**db);
    AcDbObject* record = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(record, impl.findRecord(impl.textStyleTable(), "QPX"), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(static_cast<AcDbTextStyleTableRecord*>(record)->setName("Stamp"), Acad::eOk);
    record->close();
    ASSERT_TRUE(saveDrawing(**db, path("renamed.dxf")).ok());

    std::string view = ezdxf(path("renamed.dxf"), "for t in d.modelspace().query('TEXT'): print(t.dxf.text,t.dxf.style)\n");
    EXPECT_EQ(view.substr(0, 8), "audit 0\n") << view;
    EXPECT_NE(view.find("Knot Stamp\n"), std::string::npos) << view;
    EXPECT_NE(view.find("Plain Standard\n"), std::string::npos) << view;
    std::string after = readFile(path("renamed.dxf"));
    auto lines = [](const std::string& bytes, const std::string& value) {
        int n = 0;
        for (std::size_t k = bytes.find("\r\n" + value + "\r\n"); k != std::string::npos;
             k = bytes.find("\r\n" + value + "\r\n", k + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(lines(before, "QPX"), 2) << "the style's own name and the text's";
    EXPECT_EQ(lines(after, "QPX"), 0);
    EXPECT_EQ(lines(after, "Stamp"), 2);
    EXPECT_EQ(after.size(), before.size() + 2 * (std::string("Stamp").size() - std::string("QPX").size()))
        << "only the two names changed";
}
