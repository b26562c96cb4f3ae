#include "workbench/dxf/DrawingReader.h"

#include <charconv>
#include <cmath>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/Entities.h"
#include "workbench/db/ForeignEntity.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/DrawingSource.h"
#include "workbench/dxf/EntityFromRecord.h"
#include "workbench/dxf/FieldBinding.h"
#include "workbench/dxf/FieldReader.h"
#include "workbench/dxf/HeaderBinding.h"
#include "workbench/dxf/LayerTable.h"
#include "workbench/dxf/Loader.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/SymbolIndex.h"
#include "workbench/dxf/TextEdits.h"
#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

using wb::db::Access;
using wb::db::DatabaseImpl;

namespace {

std::uint64_t parseHandle(std::string_view text) {
    text = trimmed(text);
    std::uint64_t h = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), h, 16);
    return (ec == std::errc() && end == text.data() + text.size()) ? h : 0;
}

class Reader {
public:
    Reader(DatabaseImpl& db, DrawingSource& source)
        : db_(db), src_(source), doc_(source.document), codec_(source.codec), names_(db), behind_(doc_.storage()) {}

    void run() {
        readHeader();
        AcDbObjectId blocks = db_.add(std::make_unique<AcDbBlockTable>(), AcDbObjectId::kNull);
        AcDbObjectId styles = db_.add(std::make_unique<AcDbTextStyleTable>(), AcDbObjectId::kNull);
        db_.setTables(blocks, styles);
        readStyles();
        readLayers();
        readBlockRecords();
        ensureLayout("*Model_Space");
        ensureLayout("*Paper_Space");
        readBlockContents();
        readEntities();
    }

private:
    void readHeader() {
        for (const HeaderVariable& var : kModelledHeader) {
            auto values = doc_.headerValues("$" + std::string(var.name));
            if (!values || values->first == values->second) continue;
            wb::db::HeaderValue value;
            TagIndex first = values->first;
            if (var.code == 10) {
                AcGePoint3d p;
                double* axis[3] = {&p.x, &p.y, &p.z};
                for (TagIndex i = first; i < values->second; ++i)
                    if (doc_.code(i) >= 10 && doc_.code(i) <= 30 && doc_.code(i) % 10 == 0)
                        *axis[doc_.code(i) / 10 - 1] = doc_.real(i).value_or(0.0);
                value = p;
            } else if (var.code == 40) {
                value = doc_.real(first).value_or(0.0);
            } else if (var.code == 70) {
                value = static_cast<int>(doc_.integer(first).value_or(0));
            } else {
                value = codec_.decode(doc_.value(first));
            }
            db_.header().set(std::string(var.name), value);
            src_.header.set(std::string(var.name), value);
        }
        if (std::uint64_t seed = parseHandle(db_.header().stringOr("HANDSEED", "")); seed > 1)
            db_.reserveHandle(seed - 1);
    }

    AcDbObjectId add(std::unique_ptr<AcDbObject> object, AcDbObjectId owner, std::size_t record) {
        std::uint64_t handle = parseHandle(handleOf(doc_, doc_.record(record)));
        AcDbObjectId id = db_.add(std::move(object), owner, handle);
        db_.stubOf(id)->sourceRecord = static_cast<std::uint32_t>(record);
        return id;
    }

    template <typename Visit>
    void forEachInTable(std::string_view table, Visit visit) {
        const Section* tables = doc_.section("TABLES");
        if (!tables) return;
        auto [first, end] = doc_.recordsIn(*tables);
        bool inTable = false;
        for (std::size_t k = first; k < end; ++k) {
            std::string_view type = doc_.recordType(k);
            if (type == "TABLE") {
                auto name = findTag(doc_, doc_.record(k), 2);
                inTable = name && trimmed(doc_.value(*name)) == table;
                if (inTable) db_.stubOf(tableId(table))->sourceRecord = static_cast<std::uint32_t>(k);
            } else if (type == "ENDTAB") {
                inTable = false;
            } else if (inTable) {
                visit(k);
            }
        }
    }

    AcDbObjectId tableId(std::string_view table) const {
        return table == "STYLE" ? db_.textStyleTable() : db_.blockTable();
    }

    std::string nameOf(std::size_t record) const {
        auto tag = findTag(doc_, doc_.record(record), 2);
        return tag ? codec_.decode(doc_.value(*tag)) : std::string();
    }

    void readStyles() {
        auto* table = static_cast<AcDbTextStyleTable*>(db_.stubOf(db_.textStyleTable())->object());
        forEachInTable("STYLE", [&](std::size_t k) {
            auto style = std::make_unique<AcDbTextStyleTableRecord>();
            Access::name(*style) = nameOf(k);
            FieldReader reader(doc_, codec_, names_, k);
            bindTextStyle(reader, *style);
            readTrueTypeFace(k, *style);
            std::string name = Access::name(*style);
            AcDbObjectId id = add(std::move(style), db_.textStyleTable(), k);
            Access::records(*table).push_back(id);
            names_.add(SymbolKind::TextStyle, name, id);
        });
    }

    // The TrueType face of a style is in its ACAD extended data: 1000 the face, 1071 the flags.
    void readTrueTypeFace(std::size_t k, AcDbTextStyleTableRecord& style) {
        Record r = doc_.record(k);
        bool acad = false;
        for (TagIndex i = ownData(doc_, r).end; i < r.end; ++i) {
            if (doc_.code(i) == 1001) acad = trimmed(doc_.value(i)) == "ACAD";
            else if (acad && doc_.code(i) == 1000) Access::typeface(style) = codec_.decode(doc_.value(i));
            else if (acad && doc_.code(i) == 1071) Access::fontFlags(style) = static_cast<int>(doc_.integer(i).value_or(0));
        }
    }

    void readLayers() {
        for (const LayerRecord& layer : layerRecords(doc_, codec_))
            db_.layers().set(layer.name, layer.state);
        std::vector<std::string> linetypes = linetypeNames(doc_, codec_);
        if (!linetypes.empty()) db_.linetypes() = std::move(linetypes);
    }

    AcDbObjectId addBlockRecord(const std::string& name, std::size_t record) {
        auto* table = static_cast<AcDbBlockTable*>(db_.stubOf(db_.blockTable())->object());
        auto block = std::make_unique<AcDbBlockTableRecord>();
        Access::name(*block) = name;
        AcDbObjectId id = record == kNone ? db_.add(std::move(block), db_.blockTable())
                                          : add(std::move(block), db_.blockTable(), record);
        Access::records(*table).push_back(id);
        names_.add(SymbolKind::Block, name, id);
        return id;
    }

    void readBlockRecords() {
        forEachInTable("BLOCK_RECORD", [&](std::size_t k) { addBlockRecord(nameOf(k), k); });
    }

    void ensureLayout(const std::string& name) {
        if (names_.find(SymbolKind::Block, name).isNull()) addBlockRecord(name, kNone);
    }

    // BLOCK records name their block; R12 drawings, which have no BLOCK_RECORD table, get their
    // block table records from here.
    void readBlockContents() {
        const Section* blocks = doc_.section("BLOCKS");
        if (!blocks) return;
        auto [first, end] = doc_.recordsIn(*blocks);
        for (std::size_t k = first; k < end; ++k) {
            if (doc_.recordType(k) != "BLOCK") continue;
            std::string name = nameOf(k);
            AcDbObjectId id = names_.find(SymbolKind::Block, name);
            if (id.isNull()) id = addBlockRecord(name, k);
            src_.blockDefinitions[id.stub()] = k;
            auto* record = static_cast<AcDbBlockTableRecord*>(db_.stubOf(id)->object());
            Record r = doc_.record(k);
            if (auto flags = findTag(doc_, r, 70)) Access::flags(*record) = static_cast<int>(doc_.integer(*flags).value_or(0));
            FieldReader reader(doc_, codec_, names_, k);
            reader.point(10, Access::origin(*record));
            auto [entities, endblk] = blockEntities(doc_, k);
            readEntityRun(entities, endblk, false, [&](std::size_t) { return id; });
            k = endblk;
        }
    }

    void readEntities() {
        const Section* entities = doc_.section("ENTITIES");
        if (!entities) return;
        AcDbObjectId model = names_.find(SymbolKind::Block, "*Model_Space");
        AcDbObjectId paper = names_.find(SymbolKind::Block, "*Paper_Space");
        auto [first, end] = doc_.recordsIn(*entities);
        readEntityRun(first, end, true, [&](std::size_t k) {
            Placement placement = placementOf(k);
            // The section holds model space and the active layout only: an owner that names any
            // other block (some writers give model space's record an anonymous name) is not believed.
            if (placement.owner) {
                AcDbObjectId byHandle = db_.byHandle(parseHandle(doc_.value(*placement.owner)));
                if (byHandle == model || byHandle == paper) return byHandle;
            }
            return placement.space && doc_.integer(*placement.space).value_or(0) == 1 ? paper : model;
        });
    }

    // An entity's owner (330) and space (67): the first of each in its own data outside {...}
    // groups, found in one pass.
    struct Placement {
        std::optional<TagIndex> owner, space;
    };
    Placement placementOf(std::size_t k) const {
        Record r = doc_.record(k);
        Placement found;
        int groupDepth = 0;
        for (TagIndex i = r.begin + 1; i < r.end && !(found.owner && found.space); ++i) {
            const int code = doc_.code(i);
            if (code == 1001) break;
            if (code == 102) {
                std::string_view v = trimmed(doc_.value(i));
                if (v.starts_with("{")) ++groupDepth;
                else if (v == "}" && groupDepth > 0) --groupDepth;
            } else if (groupDepth == 0 && code == 330 && !found.owner) {
                found.owner = i;
            } else if (groupDepth == 0 && code == 67 && !found.space) {
                found.space = i;
            }
        }
        return found;
    }

    // Entities of a block definition are read at once; those of model and paper space, but for
    // INSERTs and POLYLINEs, which own the records after them, are left to their first use.
    template <typename OwnerOf>
    void readEntityRun(std::size_t first, std::size_t end, bool lazily, OwnerOf ownerOf) {
        for (std::size_t k = first; k < end; ++k) {
            behind_.reached(doc_.tags().start(doc_.record(k).begin));
            AcDbObjectId owner = ownerOf(k);
            auto* block = static_cast<AcDbBlockTableRecord*>(db_.stubOf(owner)->object());
            std::string_view type = doc_.recordType(k);
            if (lazily && type != "INSERT" && type != "POLYLINE") {
                std::uint64_t handle = parseHandle(handleOf(doc_, doc_.record(k)));
                Access::entities(*block).push_back(db_.addUnbound(owner, handle, static_cast<std::uint32_t>(k)));
                continue;
            }
            AcDbObjectId id = add(entityFromRecord(doc_, codec_, names_, k, scratch_), owner, k);
            Access::entities(*block).push_back(id);
            k = endOfEntity(k, id);
        }
    }

    // The last record an entity spans: INSERT with its ATTRIBs and POLYLINE with its VERTEXes
    // run up to their SEQEND.
    std::size_t endOfEntity(std::size_t k, AcDbObjectId id) {
        std::string_view type = doc_.recordType(k);
        if (type != "INSERT" && type != "POLYLINE") return k;
        std::size_t next = k + 1;
        while (next < doc_.recordCount() && (doc_.recordType(next) == "ATTRIB" || doc_.recordType(next) == "VERTEX")) {
            if (doc_.recordType(next) == "ATTRIB") readAttribute(next, id);
            else vertexOf(next, id);
            ++next;
        }
        return next < doc_.recordCount() && doc_.recordType(next) == "SEQEND" ? next : next - 1;
    }

    void readAttribute(std::size_t k, AcDbObjectId insert) {
        auto attribute = std::make_unique<AcDbAttribute>();
        FieldReader reader(doc_, codec_, names_, k);
        bindEntity(reader, *attribute);
        bindAttribute(reader, *attribute);
        AcDbObjectId id = add(std::move(attribute), insert, k);
        Access::attributes(*static_cast<AcDbBlockReference*>(db_.stubOf(insert)->object())).push_back(id);
    }

    void vertexOf(std::size_t k, AcDbObjectId polyline) {
        AcDbObject* object = db_.stubOf(polyline)->object();
        FieldReader reader(doc_, codec_, names_, k);
        if (auto* flat = AcDb2dPolyline::cast(object)) {
            wb::db::PolylineVertex vertex;
            bindVertex(reader, vertex);
            flat->raw().vertices.push_back(vertex);
            return;
        }
        auto* foreign = dynamic_cast<wb::db::ForeignEntity*>(object);
        if (!foreign) return;
        AcGePoint3d p;
        reader.point(10, p);
        foreign->points().push_back(p);
        double bulge = 0.0;
        reader.real(42, bulge, 0.0);
        foreign->bulges.push_back(bulge);
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    DatabaseImpl& db_;
    DrawingSource& src_;
    const Document& doc_;
    const TextCodec& codec_;
    SymbolIndex names_;
    RecordFields scratch_;
    ReleaseBehind behind_;

public:
    SymbolIndex takeNames() { return std::move(names_); }
};

// Makes the entities left unbound from their records in the drawing's source as it is now: a
// save moves the record of an entity nobody looked at but never changes it, unless a style or
// block was renamed, and then the save looks at every entity first. Styles and blocks resolve
// by the names they had when the drawing was read, as they would have then.
class UnboundEntities : public wb::db::RecordBinder {
public:
    UnboundEntities(DatabaseImpl& db, SymbolIndex names) : db_(db), names_(std::move(names)) {}

    std::unique_ptr<AcDbObject> bind(const AcDbStub& stub) override {
        const DrawingSource& source = *sourceOf(db_);
        thread_local RecordFields scratch;
        return entityFromRecord(source.document, source.codec, names_, stub.sourceRecord, scratch);
    }

private:
    DatabaseImpl& db_;
    SymbolIndex names_;
};

}  // namespace

std::unique_ptr<AcDbDatabase> drawingFromDocument(Document doc) {
    auto db = std::make_unique<AcDbDatabase>(false);
    TextCodec codec = TextCodec::forDocument(doc);
    auto source = std::make_shared<DrawingSource>(std::move(doc), std::move(codec));
    Reader reader(wb::db::impl(*db), *source);
    reader.run();
    source->document.releaseResident();
    wb::db::impl(*db).setBinder(std::make_unique<UnboundEntities>(wb::db::impl(*db), reader.takeNames()));
    // As read, every object is its record.
    wb::db::impl(*db).forEachStub([](AcDbStub& stub) { stub.changed = false; });
    wb::db::impl(*db).path = source->document.fileName();
    attachSource(wb::db::impl(*db), std::move(source));
    return db;
}

Result<std::unique_ptr<AcDbDatabase>> loadDrawing(const std::string& path) {
    auto doc = loadDocument(path);
    if (!doc) return doc.error();
    try {
        return drawingFromDocument(std::move(doc).value());
    } catch (const std::bad_alloc&) {
        return Error{path + ": not enough memory to read the drawing"};
    }
}

}  // namespace wb::dxf
