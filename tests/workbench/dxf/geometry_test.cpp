// The geometric entities through the database: read from drawings ezdxf made (R12, 2000, 2018),
// moved, drawn new, copied, changed in length and erased, saved, and judged by ezdxf.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "tests/workbench/db/model_space.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/db/EntityCopy.h"
#include "workbench/db/EntityTransform.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/dxf/DrawingReader.h"
#include "workbench/dxf/DrawingWriter.h"

using namespace wb::dxf;
namespace fs = std::filesystem;

namespace {

// Checks the drawing database against ezdxf, which runs as a separate Python process and both
// makes the input drawings and reports on the saved ones. The fixture's make() has to come first,
// since it fills handles_, the map from entity type to handle that id(), peek() and handleText()
// rely on. Tests then change entities, save the database over its own file and examine the result
// by loading it again, by a script's report or by comparing raw bytes. Those that compare with the
// earlier state keep a copy or the old contents before saving.
const std::string kScripts = std::string(ZENDRY_SOURCE_DIR) + "/tests/workbench/dxf/";
// The database gives arc angles in radians while DXF stores degrees; 30 degrees is about 0.5236.
constexpr double kDegree = std::numbers::pi / 180.0;

std::string readFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Returns what the command prints to standard output; its exit status is not passed on. If the
// command cannot start the result is empty, so callers look for text that must be present, such as
// "audit 0". Lines longer than the buffer arrive in pieces and are joined again.
std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buf[4096];
    while (pipe && std::fgets(buf, sizeof buf, pipe)) out += buf;
    if (pipe) ::pclose(pipe);
    return out;
}

class DxfGeometry : public testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes that run side by side out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("zendry-dxf-geometry-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // A drawing ezdxf makes in `version` with one entity of each kind, loaded; the handles of
    // what it made by type (the 2D polyline comes before the 3D one).
    std::unique_ptr<AcDbDatabase> make(const std::string& version, const std::string& name) {
        std::istringstream made(run("/usr/bin/python3 " + kScripts + "make_geometry_drawing.py " + version + " '" +
                                    path(name) + "'"));
        // Tests call make() once per version on the same fixture. Without clearing, the handles of
        // the previous drawing would make every type look like a second one and file it under its
        // "3D" name.
        handles_.clear();
        // Reads three words at a time and ignores the first. The second entity of a type gets "3D"
        // added to its key, which is how the two POLYLINE entities become "POLYLINE" and
        // "POLYLINE3D"; this depends on the script's order. Handles are hexadecimal, so "2A" is
        // 42.
        for (std::string word, type, handle; made >> word >> type >> handle;)
            handles_[handles_.count(type) ? type + "3D" : type] = std::stoull(handle, nullptr, 16);
        auto db = loadDrawing(path(name));
        EXPECT_TRUE(db.ok()) << (db.ok() ? "" : db.error().message);
        // A failed load gives a null pointer, which callers must check before using the database.
        return db.ok() ? std::move(db).value() : nullptr;
    }

    // A type absent from the map gives the null id rather than an exception, unlike handleText(),
    // where at() throws.
    AcDbObjectId id(AcDbDatabase& db, const std::string& type) const {
        auto found = handles_.find(type);
        return found == handles_.end() ? AcDbObjectId::kNull : wb::db::impl(db).byHandle(found->second);
    }
    const AcDbObject* peek(AcDbDatabase& db, const std::string& type) const { return wb::db::impl(db).peek(id(db, type)); }

    // Writes the handle as uppercase hexadecimal without leading zeros, so 42 becomes "2A", the
    // form the scripts are given and print.
    std::string handleText(const std::string& type) const {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(handles_.at(type)));
        return buf;
    }

    static Acad::ErrorStatus transform(AcDbObjectId id, const wb::db::Transform& t) {
        AcDbEntity* entity = nullptr;
        if (Acad::ErrorStatus es = acdbOpenAcDbEntity(entity, id, AcDb::kForWrite); es != Acad::eOk) return es;
        // The status is held until after close(), so the entity is closed even when the transform
        // is refused.
        const Acad::ErrorStatus es = wb::db::transformEntity(*entity, t);
        entity->close();
        return es;
    }

    // ezdxf's judgement of `changed` against `original` after a move by (dx, dy) of `moved`.
    std::string judge(const std::string& original, const std::string& changed, double dx, double dy,
                      const std::vector<std::string>& moved) const {
        // The paths are quoted for the shell, and std::to_string writes the distances with six
        // decimals, 5 as "5.000000". The handles of the moved entities follow, so the script can
        // tell an intended move from a stray change.
        std::string command = "/usr/bin/python3 " + kScripts + "ezdxf_moved.py '" + original + "' '" + changed + "' " +
                              std::to_string(dx) + " " + std::to_string(dy);
        for (const std::string& type : moved) command += " " + handleText(type);
        return run(command);
    }

    std::map<std::string, std::uint64_t> handles_;
    fs::path folder_;
};

TEST_F(DxfGeometry, EachTypeIsReadIntoItsOwnClassWithItsFields) {
    auto db = make("R2000", "read.dxf");
    ASSERT_TRUE(db);
    const auto* line = AcDbLine::cast(peek(*db, "LINE"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 0));
    EXPECT_EQ(line->endPoint(), AcGePoint3d(11, 2, 0));
    EXPECT_EQ(wb::db::Access::color(*line), 1);
    const auto* circle = AcDbCircle::cast(peek(*db, "CIRCLE"));
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->radius(), 2.5);
    const auto* arc = AcDbArc::cast(peek(*db, "ARC"));
    ASSERT_TRUE(arc);
    // Angles are compared with a tolerance because the conversion from degrees can round; the
    // coordinates are expected exactly as written.
    EXPECT_NEAR(arc->startAngle(), 30 * kDegree, 1e-12);
    EXPECT_NEAR(arc->endAngle(), 120 * kDegree, 1e-12);
    ASSERT_TRUE(AcDbPoint::cast(peek(*db, "POINT")));
    EXPECT_EQ(AcDbPoint::cast(peek(*db, "POINT"))->position(), AcGePoint3d(3, 4, 0));
    const auto* solid = AcDbSolid::cast(peek(*db, "SOLID"));
    ASSERT_TRUE(solid);
    // Corners count from zero, so this is the fourth and last one.
    EXPECT_EQ(solid->pointAt(3), AcGePoint3d(4, 3, 0));
    // The class descriptor itself is compared, so a TRACE read as a SOLID, which also has four
    // corners, does not pass.
    EXPECT_EQ(peek(*db, "TRACE")->isA(), AcDbTrace::desc());
    const auto* flat = AcDb2dPolyline::cast(peek(*db, "POLYLINE"));
    ASSERT_TRUE(flat);
    ASSERT_EQ(flat->vertices().size(), 3u);
    EXPECT_EQ(flat->vertices()[2].point, AcGePoint3d(10, 30, 0));
    EXPECT_TRUE(flat->isClosed());
    const auto* lw = AcDbPolyline::cast(peek(*db, "LWPOLYLINE"));
    ASSERT_TRUE(lw);
    ASSERT_EQ(lw->vertices().size(), 3u);
    EXPECT_EQ(lw->vertices()[0].bulge, 0.5);
    EXPECT_EQ(lw->vertices()[1].point, AcGePoint3d(40, 0, 0));
    EXPECT_TRUE(lw->isClosed());
    const auto* ellipse = AcDbEllipse::cast(peek(*db, "ELLIPSE"));
    ASSERT_TRUE(ellipse);
    EXPECT_EQ(ellipse->majorAxis(), AcGePoint3d(10, 0, 0));
    EXPECT_EQ(ellipse->radiusRatio(), 0.5);
    EXPECT_EQ(ellipse->endParam(), 3.0);
    const auto* spline = AcDbSpline::cast(peek(*db, "SPLINE"));
    ASSERT_TRUE(spline);
    // A spline may be defined by fit points or by control points; the test only asks that at least
    // one of the two lists was read.
    EXPECT_EQ(spline->fitPoints().size() + spline->controlPoints().size() > 0, true);
    const auto* leader = AcDbLeader::cast(peek(*db, "LEADER"));
    ASSERT_TRUE(leader);
    ASSERT_EQ(leader->vertices().size(), 3u);
    EXPECT_EQ(leader->vertices()[2], AcGePoint3d(70, 5, 0));
    const auto* hatch = AcDbHatch::cast(peek(*db, "HATCH"));
    ASSERT_TRUE(hatch);
    EXPECT_TRUE(hatch->isSolidFill());
    EXPECT_EQ(hatch->patternName(), "SOLID");
    const auto* dimension = AcDbDimension::cast(peek(*db, "DIMENSION"));
    ASSERT_TRUE(dimension);
    EXPECT_EQ(wb::db::Access::definitionPoints(*dimension)[1], AcGePoint3d(0, -5, 0));
    EXPECT_EQ(wb::db::Access::definitionPoints(*dimension)[2], AcGePoint3d(20, -5, 0));
    // Kept as read: 3D polylines and faces.
    EXPECT_TRUE(dynamic_cast<const wb::db::ForeignEntity*>(peek(*db, "POLYLINE3D")));
    EXPECT_TRUE(dynamic_cast<const wb::db::ForeignEntity*>(peek(*db, "3DFACE")));
}

TEST_F(DxfGeometry, MovedEntitiesAreWhereEzdxfSeesThemAndNothingElseChangesInEachVersion) {
    for (const char* version : {"R12", "R2000", "R2018"}) {
        SCOPED_TRACE(version);
        auto db = make(version, "moved.dxf");
        ASSERT_TRUE(db);
        const std::string original = path("original.dxf");
        // Saving replaces moved.dxf, so the untouched drawing is set aside first for ezdxf and for
        // the line comparison below.
        fs::copy_file(path("moved.dxf"), original, fs::copy_options::overwrite_existing);
        std::vector<std::string> moved;
        for (const auto& [type, handle] : handles_) {
            // These two types are held as foreign entities, which refuse a transform. The refusal
            // must leave them as they were, so they are not listed among the moved ones.
            const bool kept = type == "POLYLINE3D" || type == "3DFACE";
            const Acad::ErrorStatus es = transform(id(*db, type), wb::db::Transform::translation(5, 7));
            EXPECT_EQ(es, kept ? Acad::eNotApplicable : Acad::eOk) << type;
            if (!kept) moved.push_back(type);
        }
        auto saved = saveDrawing(*db, path("moved.dxf"));
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        const std::string verdict = judge(original, path("moved.dxf"), 5, 7, moved);
        EXPECT_NE(verdict.find("audit 0\n"), std::string::npos) << verdict;
        EXPECT_NE(verdict.find("\nOK\n"), std::string::npos) << verdict;
        // The report marks added entities with "new ", and a plain move must add none.
        EXPECT_EQ(verdict.find("new "), std::string::npos) << verdict;
        // Only the coordinates' value lines are rewritten: no angle, size or vector moves.
        const auto lines = [](const std::string& text) {
            std::vector<std::string> out;
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);) out.push_back(line);
            return out;
        };
        const auto before = lines(readFile(original)), after = lines(readFile(path("moved.dxf")));
        // Equal line counts make it valid to compare the files line by line: an added or dropped
        // tag would shift every later pair.
        ASSERT_EQ(before.size(), after.size());
        int rewritten = 0;
        // DXF text alternates a group code line and a value line, so values sit at the odd indexes
        // and the code of each is one line above.
        for (std::size_t i = 1; i < before.size(); i += 2) {
            if (before[i] == after[i]) continue;
            ++rewritten;
            const int code = std::stoi(before[i - 1]);
            // Codes 10 to 16 hold X and 20 to 26 hold Y. The move has no Z part, so a rewritten
            // value in the thirties would be an error as well.
            EXPECT_TRUE((code >= 10 && code <= 16) || (code >= 20 && code <= 26)) << "group " << code << " at line " << i;
        }
        // The entities every version has move 32 coordinates: LINE 4, CIRCLE, ARC and POINT 2
        // each, SOLID and TRACE 8 each, the 2D polyline's three vertices 6.
        EXPECT_GE(rewritten, 32);
    }
}

TEST_F(DxfGeometry, ASessionOfAMoveNewLinesAndACopySavesCleanAndUndoRestoresTheFileByteForByte) {
    for (const char* version : {"R12", "R2018"}) {
        SCOPED_TRACE(version);
        auto db = make(version, "session.dxf");
        ASSERT_TRUE(db);
        const std::string original = path("original.dxf");
        fs::copy_file(path("session.dxf"), original, fs::copy_options::overwrite_existing);
        wb::db::UndoLog& undo = wb::db::impl(*db).undo();
        // Each beginCommand() and endCommand() pair makes one undo step. COPY below puts both the
        // new entity and its move into a single step.
        undo.beginCommand("MOVE");
        ASSERT_EQ(transform(id(*db, "LINE"), wb::db::Transform::translation(-3, 4)), Acad::eOk);
        undo.endCommand();
        undo.beginCommand("LINE");
        appendToModelSpace(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(7, 7, 0)));
        undo.endCommand();
        undo.beginCommand("CIRCLE");
        appendToModelSpace(*db, new AcDbCircle(AcGePoint3d(2, 2, 0), 1.5));
        undo.endCommand();
        undo.beginCommand("COPY");
        AcDbObjectId copy;
        // Copies the solid in place and returns the id of the copy, which is then moved on its
        // own; the source must stay where it was.
        ASSERT_EQ(wb::db::appendCopy(id(*db, "SOLID"), copy), Acad::eOk);
        ASSERT_EQ(transform(copy, wb::db::Transform::translation(-3, 4)), Acad::eOk);
        undo.endCommand();

        auto saved = saveDrawing(*db, path("session.dxf"));
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        // Only LINE is named as moved, since the other three changes are additions and appear in
        // the report as new entities.
        const std::string verdict = judge(original, path("session.dxf"), -3, 4, {"LINE"});
        EXPECT_NE(verdict.find("audit 0\n"), std::string::npos) << verdict;
        EXPECT_NE(verdict.find("\nOK\n"), std::string::npos) << verdict;
        // The search starts at the first "new ", so a type named earlier in the report does not
        // count. If nothing was added, that position is npos and the outer search fails too.
        for (const char* type : {" LINE\n", " CIRCLE\n", " SOLID\n"})
            EXPECT_NE(verdict.find(type, verdict.find("new ")), std::string::npos) << type << verdict;

        auto reread = loadDrawing(path("session.dxf"));
        ASSERT_TRUE(reread.ok()) << reread.error().message;
        // Object ids belong to one database, so the copy is found in the reloaded one by its
        // handle, which the file preserves. A handle that is not found becomes a null pointer and
        // fails the check below.
        const auto* copied = AcDbSolid::cast(wb::db::impl(**reread).byHandle(wb::db::impl(*db).handleOf(copy)).isNull()
                                                 ? nullptr
                                                 : wb::db::impl(**reread).peek(wb::db::impl(**reread).byHandle(wb::db::impl(*db).handleOf(copy))));
        ASSERT_TRUE(copied);
        // The source corner (4, 0) moved by (-3, 4) lands on (1, 4).
        EXPECT_EQ(copied->pointAt(1), AcGePoint3d(1, 4, 0));

        while (undo.canUndo()) undo.undo();
        // With every command undone, saving over the edited file has to bring back the original
        // bytes, including the number formatting and the entries that the additions had touched.
        saved = saveDrawing(*db, path("session.dxf"));
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        // Compared inside EXPECT_TRUE so that a failure does not print two whole drawings.
        EXPECT_TRUE(readFile(path("session.dxf")) == readFile(original));
    }
}

TEST_F(DxfGeometry, PolylinesThatGainOrLoseVerticesAndErasedOnesWithTheirVertices) {
    auto db = make("R2000", "vertices.dxf");
    ASSERT_TRUE(db);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id(*db, "LWPOLYLINE"), AcDb::kForWrite), Acad::eOk);
    auto* lw = AcDbPolyline::cast(entity);
    // This is a copy of the vertices; the polyline changes only when setVertices() hands the full
    // list back, now with four entries instead of three.
    std::vector<wb::db::PolylineVertex> vertices = lw->vertices();
    vertices.push_back({AcGePoint3d(30, 10, 0), 0.0, 0.0, -0.25, 0});
    ASSERT_EQ(lw->setVertices(vertices), Acad::eOk);
    entity->close();
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id(*db, "POLYLINE"), AcDb::kForWrite), Acad::eOk);
    // The entity is erased while open for writing and still has to be closed afterwards.
    entity->erase();
    entity->close();
    auto saved = saveDrawing(*db, path("vertices.dxf"));
    ASSERT_TRUE(saved.ok()) << saved.error().message;

    auto reread = loadDrawing(path("vertices.dxf"));
    ASSERT_TRUE(reread.ok()) << reread.error().message;
    const auto* again = AcDbPolyline::cast(wb::db::impl(**reread).peek(wb::db::impl(**reread).byHandle(handles_.at("LWPOLYLINE"))));
    ASSERT_TRUE(again);
    // Compares whole vertices, not just their points, so the values of the added vertex have to
    // survive saving and loading as well.
    EXPECT_EQ(again->vertices(), vertices);
    EXPECT_TRUE(wb::db::impl(**reread).byHandle(handles_.at("POLYLINE")).isNull());
    const std::string view = run("/usr/bin/python3 " + kScripts + "ezdxf_inspect.py '" + path("vertices.dxf") + "'");
    EXPECT_NE(view.find("audit 0\n"), std::string::npos) << view;
    // The vertices of a 2D polyline are records of their own in the file. Removing only the
    // POLYLINE record would leave them behind as stray entities, which the report would list.
    EXPECT_EQ(view.find("VERTEX"), std::string::npos) << "only the 3D polyline's vertices remain, inside it";
}

TEST_F(DxfGeometry, NewEntitiesAreWrittenInTheDrawingsVersionOrRefusedByName) {
    struct Case {
        const char* version;
        // A function rather than a ready entity, so nothing is allocated until the case runs. The
        // casts in the table give every lambda the same return type, as the conversion to this
        // pointer requires.
        AcDbEntity* (*make)();
        const char* refusal;  // empty: written
    };
    // The two refusals have different reasons: R12 has no LWPOLYLINE at all, while a new HATCH is
    // refused even in R2018, which does have the type.
    const Case cases[] = {
        {"R12", [] { return static_cast<AcDbEntity*>(new AcDbArc(AcGePoint3d(1, 1, 0), 2, 0.5, 2.0)); }, ""},
        {"R12", [] { return static_cast<AcDbEntity*>(new AcDbPoint(AcGePoint3d(1, 1, 0))); }, ""},
        {"R12", [] { return static_cast<AcDbEntity*>(new AcDbPolyline()); }, "a new LWPOLYLINE cannot be written to an R12 drawing"},
        {"R2018", [] { return static_cast<AcDbEntity*>(new AcDbArc(AcGePoint3d(1, 1, 0), 2, 0.5, 2.0)); }, ""},
        {"R2018", [] { return static_cast<AcDbEntity*>(new AcDbHatch()); }, "a new HATCH cannot be written to DXF yet"},
        {"R2018",
         [] {
             auto* p = new AcDb2dPolyline();
             // The vertices are set through raw() before the polyline joins a database; the first
             // one has a bulge, so the case covers a curved segment too.
             p->raw().vertices = {{AcGePoint3d(0, 0, 0), 0, 0, 0.5, 0}, {AcGePoint3d(5, 0, 0), 0, 0, 0, 0}};
             return static_cast<AcDbEntity*>(p);
         },
         ""},
        {"R2018",
         [] {
             auto* p = new AcDbPolyline();
             p->raw().vertices = {{AcGePoint3d(0, 0, 0), 0, 0, 1, 0}, {AcGePoint3d(5, 0, 0), 0, 0, 0, 0}};
             return static_cast<AcDbEntity*>(p);
         },
         ""},
    };
    for (const Case& c : cases) {
        auto db = make(c.version, "new.dxf");
        ASSERT_TRUE(db);
        AcDbEntity* entity = c.make();
        SCOPED_TRACE(std::string(c.version) + " " + wb::db::entityTypeName(*entity));
        // Read before the save, so that a refused save can be shown to have left the file as it
        // was.
        const std::string before = readFile(path("new.dxf"));
        const AcDbObjectId added = appendToModelSpace(*db, entity);
        auto saved = saveDrawing(*db, path("new.dxf"));
        if (*c.refusal) {
            ASSERT_FALSE(saved.ok());
            // The message must name both the file and the type that stopped the save.
            EXPECT_EQ(saved.error().message, path("new.dxf") + ": cannot save: " + c.refusal);
            EXPECT_TRUE(readFile(path("new.dxf")) == before);
            continue;
        }
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        const std::string view = run("/usr/bin/python3 " + kScripts + "ezdxf_inspect.py '" + path("new.dxf") + "'");
        EXPECT_NE(view.find("audit 0\n"), std::string::npos) << view;
        char handle[24];
        // The handle is printed in hexadecimal to match the report, where an arc with handle 42
        // reads "entity 2A ARC".
        std::snprintf(handle, sizeof handle, "%llX", static_cast<unsigned long long>(wb::db::impl(*db).handleOf(added)));
        EXPECT_NE(view.find(std::string("entity ") + handle + " " + wb::db::entityTypeName(*entity)), std::string::npos) << view;
        auto reread = loadDrawing(path("new.dxf"));
        ASSERT_TRUE(reread.ok()) << reread.error().message;
        const AcDbObject* back = wb::db::impl(**reread).peek(wb::db::impl(**reread).byHandle(wb::db::impl(*db).handleOf(added)));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->isA(), entity->isA());
        // HANDSEED is the next free handle, in hexadecimal. It must lie above the new entity's
        // handle, or a later addition could be given the same one. The fallback "0" makes a
        // missing header variable fail.
        EXPECT_GT(std::stoull(wb::db::impl(**reread).header().stringOr("HANDSEED", "0"), nullptr, 16), wb::db::impl(*db).handleOf(added));
    }
}

}  // namespace
