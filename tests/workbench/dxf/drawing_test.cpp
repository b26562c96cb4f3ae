// Drawings through the database: what is loaded, and what a save after changes in the
// database writes, checked with our reader and with ezdxf.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>
#include <type_traits>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "tests/workbench/db/model_space.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/DrawingReader.h"
#include "workbench/dxf/DrawingWriter.h"

using namespace wb::dxf;
using wb::db::Access;
namespace fs = std::filesystem;

namespace {

const std::string kShared = std::string(ZENDRY_SHARED_DIR) + "/corpus/dxf/";
const std::string kData = std::string(ZENDRY_SOURCE_DIR) + "/tests/workbench/dxf/data/";

std::string readFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct EzdxfView {
    std::string version, codepage;
    int auditErrors = -1;
    struct Entity {
        std::string type, owner, text;
    };
    std::map<std::string, Entity> entities;  // by handle
};

EzdxfView ezdxfView(const std::string& file) {
    EzdxfView view;
    std::string command = std::string("/usr/bin/python3 ") + ZENDRY_SOURCE_DIR +
                          "/tests/workbench/dxf/ezdxf_inspect.py '" + file + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    char line[8192];
    while (pipe && std::fgets(line, sizeof line, pipe)) {
        std::string l(line, std::strcspn(line, "\n"));
        auto word = [&](std::size_t& pos) {
            std::size_t space = l.find(' ', pos);
            std::string w = l.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
            pos = space == std::string::npos ? l.size() : space + 1;
            return w;
        };
        std::size_t pos = 0;
        std::string key = word(pos);
        if (key == "version") view.version = l.substr(pos);
        else if (key == "codepage") view.codepage = l.substr(pos);
        else if (key == "audit") view.auditErrors = std::stoi(l.substr(pos));
        else if (key == "entity") {
            std::string handle = word(pos), type = word(pos), owner = word(pos);
            view.entities[handle] = {type, owner, l.substr(pos)};
        }
    }
    if (pipe) ::pclose(pipe);
    return view;
}

class DxfDrawing : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zendry-dxf-drawing-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // A copy of a drawing, loaded into a database.
    std::unique_ptr<AcDbDatabase> open(const std::string& source, const std::string& name) {
        fs::copy_file(source, path(name), fs::copy_options::overwrite_existing);
        fs::permissions(path(name), fs::perms::owner_write, fs::perm_options::add);  // the corpus is read-only
        auto db = loadDrawing(path(name));
        EXPECT_TRUE(db.ok()) << (db.ok() ? "" : db.error().message);
        return db.ok() ? std::move(db).value() : nullptr;
    }

    template <typename T>
    static std::vector<T*> all(AcDbDatabase& db) {
        std::vector<T*> out;
        auto& impl = wb::db::impl(db);
        for (AcDbObjectId block : impl.recordsOf(impl.blockTable()))
            for (AcDbObjectId id : impl.entitiesOf(block)) {
                auto* o = const_cast<AcDbObject*>(impl.peek(id));
                if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
                if (o && o->isKindOf(AcDbBlockReference::desc()) && std::is_same_v<T, AcDbAttribute>)
                    for (AcDbObjectId a : Access::attributes(*static_cast<AcDbBlockReference*>(o)))
                        out.push_back(static_cast<T*>(const_cast<AcDbObject*>(impl.peek(a))));
            }
        return out;
    }

    // A TEXT appended to model space the way the add-on does it, through the host calls.
    static AcDbObjectId appendText(AcDbDatabase& db, const char* cp1251) {
        return appendToModelSpace(db, new AcDbText(AcGePoint3d(10, 20, 0), cp1251, AcDbObjectId::kNull, 2.5));
    }

    static std::string handleOf(AcDbDatabase& db, const AcDbObject* o) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(wb::db::impl(db).handleOf(o->objectId())));
        return buf;
    }

    fs::path folder_;
};

}  // namespace

TEST_F(DxfDrawing, LoadsHeaderStylesTextsAndBlocksOfACyrillicDrawing) {
    auto db = open(kData + "cyrillic_ansi1251_ac1018.dxf", "plan.dxf");
    ASSERT_TRUE(db);
    auto& header = wb::db::impl(*db).header();
    EXPECT_EQ(header.stringOr("ACADVER", ""), "AC1018");
    EXPECT_EQ(header.stringOr("DWGCODEPAGE", ""), "ANSI_1251");
    auto texts = all<AcDbText>(*db);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Access::text(*texts[0]), "Привет, мир");
    EXPECT_EQ(texts[0]->height(), 2.5);
    auto mtexts = all<AcDbMText>(*db);
    ASSERT_EQ(mtexts.size(), 1u);
    EXPECT_EQ(Access::contents(*mtexts[0]), "Строка\\PВторая строка");
    EXPECT_FALSE(wb::db::impl(*db).modelSpace().isNull());
    EXPECT_EQ(handleOf(*db, texts[0]), "20");
}

TEST_F(DxfDrawing, CorpusDrawingModelsEveryTextKindAndKeepsTheRestForeign) {
    if (!fs::exists(kShared)) GTEST_SKIP() << "the shared DXF corpus is absent: skipped";
    auto db = open(kShared + "zcad/sample_base.dxf", "sample.dxf");
    ASSERT_TRUE(db);
    EXPECT_EQ(all<AcDbText>(*db).size() - all<AcDbAttributeDefinition>(*db).size() , 8u);
    EXPECT_EQ(all<AcDbMText>(*db).size(), 21u);
    EXPECT_EQ(all<AcDbAttributeDefinition>(*db).size(), 5u);
    EXPECT_EQ(all<AcDbAttribute>(*db).size(), 4u);
    EXPECT_EQ(all<AcDbDimension>(*db).size(), 8u);
    EXPECT_EQ(all<AcDbBlockReference>(*db).size(), 5u);
    auto lines = all<AcDbLine>(*db);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0]->startPoint(), lines[0]->endPoint());
    for (auto* d : all<AcDbDimension>(*db)) EXPECT_FALSE(d->dimBlockId().isNull()) << handleOf(*db, d);
    auto& styles = wb::db::impl(*db);
    EXPECT_GE(styles.recordsOf(styles.textStyleTable()).size(), 1u);
}

TEST_F(DxfDrawing, TextStyleFontsAndTrueTypeFaceAreReadAndWrittenBack) {
    if (!fs::exists(kShared)) GTEST_SKIP() << "the shared DXF corpus is absent: skipped";
    auto db = open(kShared + "zcad/test.dxf", "styles.dxf");
    ASSERT_TRUE(db);
    auto& impl = wb::db::impl(*db);
    AcDbTextStyleTableRecord* trueType = nullptr;
    for (AcDbObjectId id : impl.recordsOf(impl.textStyleTable())) {
        auto* s = static_cast<AcDbTextStyleTableRecord*>(const_cast<AcDbObject*>(impl.peek(id)));
        if (!Access::typeface(*s).empty()) trueType = s;
    }
    ASSERT_NE(trueType, nullptr) << "a style with a TrueType face in its xdata";
    std::string name = Access::name(*trueType);
    Access::typeface(*trueType) = "GOST type A";
    Access::fileName(*trueType) = "gost.ttf";
    ASSERT_TRUE(saveDrawing(*db, path("styles.dxf")).ok());
    auto reread = loadDrawing(path("styles.dxf"));
    ASSERT_TRUE(reread.ok());
    auto& again = wb::db::impl(**reread);
    AcDbObjectId id = again.findRecord(again.textStyleTable(), name);
    ASSERT_FALSE(id.isNull());
    const auto* style = static_cast<const AcDbTextStyleTableRecord*>(again.peek(id));
    EXPECT_EQ(Access::typeface(*style), "GOST type A");
    EXPECT_EQ(Access::fileName(*style), "gost.ttf");
}

// A change as the host's commands make it: with the object open for write, which is how a save
// knows to compare it with its record.
template <typename Change>
void openForWrite(AcDbObject& object, Change change) {
    AcDbObject* opened = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(opened, object.objectId(), AcDb::kForWrite), Acad::eOk);
    change();
    opened->close();
}

TEST_F(DxfDrawing, UnchangedDatabaseSavesByteIdentical) {
    std::vector<std::string> files = {kData + "cyrillic_ansi1251_ac1018.dxf", kData + "cyrillic_utf8_ac1032.dxf"};
    if (fs::exists(kShared))
        for (const char* f : {"zcad/sample_base.dxf", "qcad/entities.dxf", "libredwg/example_r12.dxf",
                              "ezdxf/bin_dxf_r2000.dxf", "ezdxf/text.dxf", "zcad/em.dxf"})
            files.push_back(kShared + f);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        auto db = open(file, "same.dxf");
        ASSERT_TRUE(db);
        auto saved = saveDrawing(*db, path("same.dxf"));
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        EXPECT_TRUE(readFile(path("same.dxf")) == readFile(file));
    }
}

TEST_F(DxfDrawing, EditedTextsAreWhatEzdxfReadsAndNothingElseChanges) {
    auto db = open(kData + "cyrillic_ansi1251_ac1018.dxf", "plan.dxf");
    ASSERT_TRUE(db);
    auto* text = all<AcDbText>(*db)[0];
    auto* mtext = all<AcDbMText>(*db)[0];
    double height = 3.5;
    openForWrite(*text, [&] {
        Access::text(*text) = "Ёлка ∅ 中";
        Access::setTextFields(*text, text->position(), text->alignmentPoint(), height, text->rotation(),
                              text->widthFactor(), text->oblique(), text->horizontalMode(), text->verticalMode(),
                              text->textStyle());
    });
    openForWrite(*mtext, [&] { Access::contents(*mtext) = "Новая\\Pстрока"; });
    auto saved = saveDrawing(*db, path("plan.dxf"));
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    std::string bytes = readFile(path("plan.dxf"));
    EXPECT_NE(bytes.find(" 40\r\n3.5\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\\U+2205 \\U+4E2D"), std::string::npos);

    auto view = ezdxfView(path("plan.dxf"));
    EXPECT_EQ(view.auditErrors, 0);
    EXPECT_EQ(view.entities["20"].text, "Ёлка ∅ 中");
    EXPECT_EQ(view.entities["21"].text, "Новая\\Pстрока");

    // The database now follows the saved file: a second change saves against it.
    openForWrite(*text, [&] { Access::text(*text) = "Второй раз"; });
    auto again = saveDrawing(*db, path("plan.dxf"));
    ASSERT_TRUE(again.ok()) << again.error().message;
    EXPECT_EQ(ezdxfView(path("plan.dxf")).entities["20"].text, "Второй раз");
    EXPECT_EQ(readFile(path("plan.bak")), bytes);
}

TEST_F(DxfDrawing, AttributeAndDimensionOverrideChangesReachTheFile) {
    if (!fs::exists(kShared)) GTEST_SKIP() << "the shared DXF corpus is absent: skipped";
    auto db = open(kShared + "zcad/sample_base.dxf", "sample.dxf");
    ASSERT_TRUE(db);
    auto* attribute = all<AcDbAttribute>(*db).at(0);
    auto* dimension = all<AcDbDimension>(*db).at(0);
    openForWrite(*attribute, [&] { Access::text(*attribute) = "Значение"; });
    openForWrite(*dimension, [&] { Access::override(*dimension) = "<> мм"; });
    auto saved = saveDrawing(*db, path("sample.dxf"));
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    auto view = ezdxfView(path("sample.dxf"));
    auto before = ezdxfView(kShared + "zcad/sample_base.dxf");
    EXPECT_EQ(view.auditErrors, before.auditErrors);
    EXPECT_EQ(view.entities[handleOf(*db, attribute)].text, "Значение");
    EXPECT_EQ(view.entities[handleOf(*db, dimension)].text, "<> мм");

    auto reread = loadDrawing(path("sample.dxf"));
    ASSERT_TRUE(reread.ok());
    for (auto* d : all<AcDbDimension>(**reread)) {
        if (handleOf(**reread, d) == handleOf(*db, dimension)) {
            EXPECT_EQ(Access::override(*d), "<> мм");
        }
    }
}

TEST_F(DxfDrawing, ErasedInsertGoesWithItsAttributesAndNewTextGetsAFreshHandle) {
    if (!fs::exists(kShared)) GTEST_SKIP() << "the shared DXF corpus is absent: skipped";
    auto db = open(kShared + "ezdxf/multi_insert_with_attribs.dxf", "inserts.dxf");
    ASSERT_TRUE(db);
    auto& impl = wb::db::impl(*db);
    auto inserts = all<AcDbBlockReference>(*db);
    ASSERT_FALSE(inserts.empty());
    AcDbBlockReference* insert = inserts[0];
    std::string insertHandle = handleOf(*db, insert);
    std::vector<std::string> attributeHandles;
    for (AcDbObjectId a : Access::attributes(*insert)) attributeHandles.push_back(handleOf(*db, impl.peek(a)));
    ASSERT_FALSE(attributeHandles.empty());
    AcDbEntity* opened = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(opened, insert->objectId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(opened->erase(), Acad::eOk);
    opened->close();

    AcDbObjectId model = impl.modelSpace();
    AcDbObjectId id = appendText(*db, "\xCD\xEE\xE2\xFB\xE9 \xF2\xE5\xEA\xF1\xF2");  // "Новый текст" in Windows-1251
    std::string newHandle = handleOf(*db, impl.peek(id));

    auto saved = saveDrawing(*db, path("inserts.dxf"));
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    auto view = ezdxfView(path("inserts.dxf"));
    EXPECT_EQ(view.auditErrors, 0);
    EXPECT_EQ(view.entities.count(insertHandle), 0u);
    for (const auto& h : attributeHandles) EXPECT_EQ(view.entities.count(h), 0u) << h;
    ASSERT_EQ(view.entities.count(newHandle), 1u);
    EXPECT_EQ(view.entities[newHandle].type, "TEXT");
    EXPECT_EQ(view.entities[newHandle].text, "Новый текст");
    EXPECT_EQ(view.entities[newHandle].owner, handleOf(*db, impl.peek(model)));
    std::string bytes = readFile(path("inserts.dxf"));
    EXPECT_EQ(bytes.find("\n" + insertHandle + "\n"), std::string::npos) << "no reference to the erased INSERT";

    auto reread = loadDrawing(path("inserts.dxf"));
    ASSERT_TRUE(reread.ok());
    EXPECT_GT(wb::db::impl(**reread).nextHandle(), impl.handleOf(id)) << "$HANDSEED moved past the new handle";
}

TEST_F(DxfDrawing, NewTextInR12AndBinaryDrawingsIsWrittenInTheirOwnForm) {
    if (!fs::exists(kShared)) GTEST_SKIP() << "the shared DXF corpus is absent: skipped";
    for (const char* file : {"libredwg/example_r12.dxf", "ezdxf/bin_dxf_r12.dxf", "ezdxf/bin_dxf_r2000.dxf",
                             "ezdxf/Leica_Disto_S910.dxf", "mnasoft/AutoCAD-R12-LT-2-metric.dxf"}) {
        SCOPED_TRACE(file);
        auto db = open(kShared + file, "kind.dxf");
        ASSERT_TRUE(db);
        appendText(*db, "\xC0\xE1\xE2 \xC4");  // Cyrillic "Абв Д" as the add-on passes it
        auto saved = saveDrawing(*db, path("kind.dxf"));
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        auto view = ezdxfView(path("kind.dxf"));
        auto before = ezdxfView(kShared + file);
        EXPECT_EQ(view.auditErrors, before.auditErrors);
        EXPECT_EQ(view.entities.size(), before.entities.size() + 1);
        bool found = false;
        for (const auto& [handle, e] : view.entities) found = found || (e.type == "TEXT" && e.text == "Абв Д");
        EXPECT_TRUE(found) << "the new TEXT as ezdxf reads it";
        auto reread = loadDrawing(path("kind.dxf"));
        ASSERT_TRUE(reread.ok()) << reread.error().message;
        bool ours = false;
        for (auto* t : all<AcDbText>(**reread)) ours = ours || Access::text(*t) == "Абв Д";
        EXPECT_TRUE(ours);
    }
}

TEST_F(DxfDrawing, NewDrawingIsWrittenAsAc1018Ansi1251) {
    AcDbDatabase db;
    auto& impl = wb::db::impl(db);
    AcDbObjectId id = appendText(db, "\xD7\xE5\xF0\xF2\xB8\xE6 \\U+2205");  // "Чертёж ∅" as the add-on passes it

    auto saved = saveDrawing(db, path("new.dxf"));
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    auto view = ezdxfView(path("new.dxf"));
    EXPECT_EQ(view.version, "AC1018");
    EXPECT_EQ(view.codepage, "ANSI_1251");
    EXPECT_EQ(view.auditErrors, 0);
    EXPECT_EQ(view.entities[handleOf(db, impl.peek(id))].text, "Чертёж ∅");

    auto reread = loadDrawing(path("new.dxf"));
    ASSERT_TRUE(reread.ok()) << reread.error().message;
    EXPECT_EQ(wb::db::impl(**reread).header().intOr("LUNITS", 0), 2);
    EXPECT_EQ(wb::db::impl(**reread).header().realOr("TEXTSIZE", 0), 2.5);
    auto texts = all<AcDbText>(**reread);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Access::text(*texts[0]), "Чертёж ∅");
}

TEST_F(DxfDrawing, ArcsAndPolylinesKeepTheGeometryTheyAreDrawnWith) {
    {
        std::ofstream out(path("curves.dxf"), std::ios::binary);
        out << "0\nSECTION\n2\nENTITIES\n"
               "0\nARC\n8\n0\n10\n1\n20\n2\n30\n0\n40\n5\n50\n90\n51\n180\n"
               "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n1\n10\n0\n20\n0\n10\n10\n20\n0\n42\n1\n10\n10\n20\n10\n"
               "0\nENDSEC\n0\nEOF\n";
    }
    auto db = loadDrawing(path("curves.dxf"));
    ASSERT_TRUE(db.ok()) << db.error().message;
    auto arcs = all<AcDbArc>(**db);
    auto polylines = all<AcDbPolyline>(**db);
    ASSERT_EQ(arcs.size(), 1u);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_DOUBLE_EQ(arcs[0]->radius(), 5.0);
    EXPECT_NEAR(arcs[0]->startAngle(), M_PI / 2, 1e-12);
    EXPECT_NEAR(arcs[0]->endAngle(), M_PI, 1e-12);
    const auto& vertices = polylines[0]->vertices();
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(vertices[1].point, AcGePoint3d(10, 0, 0));
    EXPECT_EQ(vertices[1].bulge, 1.0);
    EXPECT_EQ(vertices[0].bulge + vertices[2].bulge, 0.0);
    EXPECT_TRUE(polylines[0]->isClosed());
}

// Some writers give model space's block record an anonymous name; the ENTITIES section still
// holds model space and the active layout, so its entities stay there whatever their owner says.
TEST_F(DxfDrawing, EntitiesSectionBelongsToTheSpacesEvenWhenTheOwnerRecordIsMisnamed) {
    {
        std::ofstream out(path("misnamed.dxf"), std::ios::binary);
        out << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1014\n0\nENDSEC\n"
               "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nBLOCK_RECORD\n5\n1\n330\n0\n100\nAcDbSymbolTable\n70\n2\n"
               "0\nBLOCK_RECORD\n5\n1F\n330\n1\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n*U\n"
               "0\nBLOCK_RECORD\n5\n55\n330\n1\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n*PAPER_SPACE\n"
               "0\nENDTAB\n0\nENDSEC\n"
               "0\nSECTION\n2\nENTITIES\n"
               "0\nLINE\n5\n8B\n330\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n5\n21\n5\n31\n0\n"
               "0\nLINE\n5\n8C\n330\n55\n100\nAcDbEntity\n67\n1\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
               "0\nENDSEC\n0\nEOF\n";
    }
    auto db = loadDrawing(path("misnamed.dxf"));
    ASSERT_TRUE(db.ok()) << db.error().message;
    auto& impl = wb::db::impl(**db);
    auto lineIn = [&](AcDbObjectId space) {
        auto ids = impl.entitiesOf(space);
        return ids.size() == 1 && impl.peek(ids[0])->isKindOf(AcDbLine::desc())
                   ? static_cast<const AcDbLine*>(impl.peek(ids[0]))->endPoint()
                   : AcGePoint3d(-1, -1, -1);
    };
    EXPECT_EQ(lineIn(impl.modelSpace()), AcGePoint3d(5, 5, 0));
    EXPECT_EQ(lineIn(impl.paperSpace()), AcGePoint3d(1, 1, 0));
}

// Entities are made from their records only when first looked at; what they read then must be
// what reading them with the drawing would have given, after saves and renames in between.
class DxfDrawingUnbound : public DxfDrawing {
protected:
    std::unique_ptr<AcDbDatabase> openStyled() {
        {
            std::ofstream out(path("styled.dxf"), std::ios::binary);
            out << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$HANDSEED\n5\n100\n0\nENDSEC\n"
                   "0\nSECTION\n2\nTABLES\n"
                   "0\nTABLE\n2\nSTYLE\n5\n3\n330\n0\n100\nAcDbSymbolTable\n70\n2\n"
                   "0\nSTYLE\n5\n11\n330\n3\n100\nAcDbSymbolTableRecord\n100\nAcDbTextStyleTableRecord\n2\nStandard\n"
                   "70\n0\n40\n0\n41\n1\n50\n0\n71\n0\n42\n2.5\n3\ntxt\n4\n\n"
                   "0\nSTYLE\n5\n12\n330\n3\n100\nAcDbSymbolTableRecord\n100\nAcDbTextStyleTableRecord\n2\nNotes\n"
                   "70\n0\n40\n0\n41\n1\n50\n0\n71\n0\n42\n2.5\n3\ntxt\n4\n\n"
                   "0\nENDTAB\n"
                   "0\nTABLE\n2\nBLOCK_RECORD\n5\n1\n330\n0\n100\nAcDbSymbolTable\n70\n1\n"
                   "0\nBLOCK_RECORD\n5\n1F\n330\n1\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n*Model_Space\n"
                   "0\nENDTAB\n0\nENDSEC\n"
                   "0\nSECTION\n2\nENTITIES\n"
                   "0\nTEXT\n5\n40\n330\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n1\n20\n2\n30\n0\n40\n3.5\n"
                   "1\nnote\n7\nNotes\n100\nAcDbText\n"
                   "0\nTEXT\n5\n41\n330\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n5\n20\n6\n30\n0\n40\n2.5\n"
                   "1\nplain\n100\nAcDbText\n"
                   "0\nLINE\n5\n42\n330\n1F\n100\nAcDbEntity\n8\nWalls\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n7\n21\n8\n31\n0\n"
                   "0\nENDSEC\n0\nEOF\n";
        }
        auto db = loadDrawing(path("styled.dxf"));
        EXPECT_TRUE(db.ok()) << (db.ok() ? "" : db.error().message);
        return db.ok() ? std::move(db).value() : nullptr;
    }

    static AcDbObjectId byHandle(AcDbDatabase& db, std::uint64_t handle) { return wb::db::impl(db).byHandle(handle); }
    static bool unbound(AcDbDatabase& db, std::uint64_t handle) {
        return wb::db::impl(db).stubOf(byHandle(db, handle))->unbound;
    }
    static const AcDbText& text(AcDbDatabase& db, std::uint64_t handle) {
        return *static_cast<const AcDbText*>(wb::db::impl(db).peek(byHandle(db, handle)));
    }
    static AcDbObjectId style(AcDbDatabase& db, const char* name) {
        auto& impl = wb::db::impl(db);
        return impl.findRecord(impl.textStyleTable(), name);
    }
};

TEST_F(DxfDrawingUnbound, OpenAndSaveLeaveEntitiesUnreadAndTheFileAsItWas) {
    auto db = openStyled();
    ASSERT_TRUE(db);
    ASSERT_TRUE(saveDrawing(*db, path("styled.dxf")).ok());
    for (std::uint64_t handle : {0x40, 0x41, 0x42}) EXPECT_TRUE(unbound(*db, handle)) << std::hex << handle;
    EXPECT_EQ(wb::db::impl(*db).entitiesOf(wb::db::impl(*db).modelSpace()).size(), 3u);
    EXPECT_EQ(text(*db, 0x40).textStyle(), style(*db, "Notes"));
    EXPECT_FALSE(unbound(*db, 0x40));
}

TEST_F(DxfDrawingUnbound, EntitiesFirstLookedAtAfterASaveReadTheirRecordsInTheSavedFile) {
    auto db = openStyled();
    ASSERT_TRUE(db);
    AcDbObject* plain = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(plain, byHandle(*db, 0x41), AcDb::kForWrite), Acad::eOk);
    static_cast<AcDbText*>(plain)->setTextString("a much longer line that moves every record after it");
    plain->close();
    ASSERT_TRUE(saveDrawing(*db, path("styled.dxf")).ok());
    EXPECT_TRUE(unbound(*db, 0x40));
    EXPECT_EQ(Access::text(text(*db, 0x40)), "note");
    EXPECT_EQ(text(*db, 0x40).height(), 3.5);
    EXPECT_EQ(text(*db, 0x40).textStyle(), style(*db, "Notes"));
    const auto* line = static_cast<const AcDbLine*>(wb::db::impl(*db).peek(byHandle(*db, 0x42)));
    ASSERT_TRUE(line && line->isKindOf(AcDbLine::desc()));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(7, 8, 0));
    EXPECT_EQ(Access::layer(*line), "Walls");
}

TEST_F(DxfDrawingUnbound, AStyleRenamedBeforeItsTextsAreLookedAtStaysTheirStyleInTheFile) {
    auto db = openStyled();
    ASSERT_TRUE(db);
    AcDbObject* notes = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(notes, style(*db, "Notes"), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(static_cast<AcDbTextStyleTableRecord*>(notes)->setName("Labels"), Acad::eOk);
    notes->close();
    ASSERT_TRUE(saveDrawing(*db, path("styled.dxf")).ok());
    auto reread = loadDrawing(path("styled.dxf"));
    ASSERT_TRUE(reread.ok()) << reread.error().message;
    EXPECT_EQ(text(**reread, 0x40).textStyle(), style(**reread, "Labels"));
    EXPECT_FALSE(style(**reread, "Labels").isNull());
    EXPECT_EQ(text(*db, 0x40).textStyle(), style(*db, "Labels"));
}

TEST_F(DxfDrawingUnbound, ASaveThatAddsAnEntityOrAStyleLeavesTheOthersUnread) {
    auto db = openStyled();
    ASSERT_TRUE(db);
    appendToModelSpace(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0)));
    AcDbTextStyleTable* styles = nullptr;
    ASSERT_EQ(db->getSymbolTable(styles, AcDb::kForWrite), Acad::eOk);
    auto* labels = new AcDbTextStyleTableRecord;
    ASSERT_EQ(labels->setName("Labels"), Acad::eOk);
    ASSERT_EQ(styles->add(labels), Acad::eOk);
    labels->close();
    styles->close();
    ASSERT_TRUE(saveDrawing(*db, path("styled.dxf")).ok());
    for (std::uint64_t handle : {0x40, 0x41, 0x42}) EXPECT_TRUE(unbound(*db, handle)) << std::hex << handle;

    auto reread = loadDrawing(path("styled.dxf"));
    ASSERT_TRUE(reread.ok()) << reread.error().message;
    auto& impl = wb::db::impl(**reread);
    EXPECT_EQ(impl.entitiesOf(impl.modelSpace()).size(), 4u);
    EXPECT_EQ(text(**reread, 0x40).textStyle(), style(**reread, "Notes"));
    EXPECT_FALSE(style(**reread, "Labels").isNull());
}

TEST_F(DxfDrawingUnbound, ThreadsLookingAtTheSameEntitiesAtOnceSeeOneObjectEach) {
    constexpr int kTexts = 3000;
    {
        std::ofstream out(path("many.dxf"), std::ios::binary);
        out << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$HANDSEED\n5\n9000\n0\nENDSEC\n"
               "0\nSECTION\n2\nTABLES\n"
               "0\nTABLE\n2\nBLOCK_RECORD\n5\n1\n330\n0\n100\nAcDbSymbolTable\n70\n1\n"
               "0\nBLOCK_RECORD\n5\n1F\n330\n1\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\n*Model_Space\n"
               "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < kTexts; ++i)
            out << "0\nTEXT\n5\n" << std::hex << (0x100 + i) << std::dec
                << "\n330\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n" << i
                << "\n20\n0\n30\n0\n40\n2.5\n1\ntext " << i << "\n100\nAcDbText\n";
        out << "0\nENDSEC\n0\nEOF\n";
    }
    auto loaded = loadDrawing(path("many.dxf"));
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    auto& impl = wb::db::impl(**loaded);
    const std::vector<AcDbObjectId> ids = impl.entitiesOf(impl.modelSpace());
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(kTexts));

    constexpr int kThreads = 6;
    std::vector<std::vector<const AcDbObject*>> seen(kThreads, std::vector<const AcDbObject*>(ids.size()));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (std::size_t i = 0; i < ids.size(); ++i) seen[t][i] = impl.peek(ids[i]);
        });
    for (std::thread& thread : threads) thread.join();

    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (int t = 1; t < kThreads; ++t) ASSERT_EQ(seen[t][i], seen[0][i]) << "entity " << i << ", thread " << t;
        const auto* text = static_cast<const AcDbText*>(impl.peek(ids[i]));
        ASSERT_EQ(text, seen[0][i]);
        ASSERT_EQ(Access::text(*text), "text " + std::to_string(i));
    }
}
