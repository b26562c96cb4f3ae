#include "workbench/dxf/DrawingWriter.h"

#include <cstdio>
#include <unordered_set>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/Entities.h"
#include "workbench/db/EntityTransform.h"
#include "workbench/db/Stub.h"
#include "workbench/dxf/AtomicSave.h"
#include "workbench/dxf/Diagnostic.h"
#include "workbench/dxf/DrawingSource.h"
#include "workbench/dxf/FieldBinding.h"
#include "workbench/dxf/FieldWriter.h"
#include "workbench/dxf/HatchBoundary.h"
#include "workbench/dxf/HeaderBinding.h"
#include "workbench/dxf/LayerTable.h"
#include "workbench/dxf/Loader.h"
#include "workbench/dxf/NewDrawing.h"
#include "workbench/dxf/NewRecords.h"
#include "workbench/dxf/NumberFormat.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/RecordRemoval.h"
#include "workbench/dxf/SymbolIndex.h"
#include "workbench/dxf/SymbolTables.h"
#include "workbench/dxf/TextEdits.h"
#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

using wb::db::Access;
using wb::db::DatabaseImpl;

namespace {

constexpr std::uint32_t kNoRecord = UINT32_MAX;

std::string hex(std::uint64_t h) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(h));
    return buf;
}

std::uint64_t parseHex(std::string_view text) {
    text = trimmed(text);
    std::uint64_t h = 0;
    for (char c : text) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) return 0;
        h = h * 16 + static_cast<unsigned>(d);
    }
    return h;
}

AcDbStub* stubOf(AcDbObjectId id) { return id.stub(); }

class Writer {
public:
    Writer(DatabaseImpl& db, DrawingSource& src)
        : db_(db), src_(src), doc_(src.document), codec_(src.codec), names_(db), edit_(doc_), removal_(doc_),
          style_{codec_, names_, doc_.version() > std::string_view("AC1009"), drawingHasHandles()} {}

    Status run() {
        symbolsChanged_ = anySymbolChanged();
        collectFileHandles();
        writeStyles();
        writeLayers();
        for (AcDbObjectId block : db_.recordsOf(db_.blockTable())) writeBlock(block);
        removeErasedEntities();
        if (!unsupported_.empty()) return Error{doc_.fileName() + ": cannot save: " + unsupported_};
        removal_.apply(edit_);
        writeHeader();
        return success();
    }

    DocumentEdit& edit() { return edit_; }
    const DocumentEdit& edit() const { return edit_; }
    // New objects and the insertion that holds their record.
    const std::vector<std::pair<AcDbStub*, std::size_t>>& inserted() const { return inserted_; }

private:
    bool drawingHasHandles() const {
        if (doc_.headerValue("$HANDSEED")) return true;
        for (std::size_t k = 0; k < doc_.recordCount() && k < 64; ++k)
            if (!handleOf(doc_, doc_.record(k)).empty() && doc_.recordType(k) != "SECTION") return true;
        return false;
    }

    // A pass over every record, which lets go of the file's pages behind it.
    void collectFileHandles() {
        ReleaseBehind behind(doc_.storage());
        for (std::size_t k = 0; k < doc_.recordCount(); ++k) {
            const Record r = doc_.record(k);
            behind.reached(doc_.tags().start(r.begin));
            nextHandle_ = std::max(nextHandle_, parseHex(handleOf(doc_, r)) + 1);
        }
        doc_.releaseResident();
        if (auto seed = doc_.headerValue("$HANDSEED")) nextHandle_ = std::max(nextHandle_, parseHex(doc_.value(*seed)));
    }

    // A new object keeps its database handle unless the file already uses it. The file's handles
    // are gathered only for a save that adds records.
    std::string newHandle(const AcDbObject* object) {
        if (!style_.handles) return {};
        if (fileHandles_.empty())
            for (std::size_t k = 0; k < doc_.recordCount(); ++k)
                if (std::uint64_t h = parseHex(handleOf(doc_, doc_.record(k)))) fileHandles_.insert(h);
        std::uint64_t h = object ? db_.handleOf(object->objectId()) : 0;
        if (h == 0 || fileHandles_.count(h)) h = nextHandle_++;
        fileHandles_.insert(h);
        nextHandle_ = std::max(nextHandle_, h + 1);
        highestNew_ = std::max(highestNew_, h);
        return hex(h);
    }

    std::string fileHandleOf(AcDbObjectId id) const {
        const AcDbStub* stub = stubOf(id);
        if (stub && stub->sourceRecord != kNoRecord) {
            std::string_view h = handleOf(doc_, doc_.record(stub->sourceRecord));
            if (!h.empty()) return std::string(h);
        }
        return hex(db_.handleOf(id));
    }

    // The first thing the writer cannot write yet; the save is refused with it, and nothing is written.
    void refuse(std::string why) {
        if (unsupported_.empty()) unsupported_ = std::move(why);
    }

    // ---- text styles
    void writeStyles() {
        std::optional<std::size_t> endtab;
        const AcDbStub* tableStub = stubOf(db_.textStyleTable());
        if (tableStub->sourceRecord != kNoRecord) {
            std::size_t k = tableStub->sourceRecord;
            while (k < doc_.recordCount() && doc_.recordType(k) != "ENDTAB") ++k;
            if (k < doc_.recordCount()) endtab = k;
        }
        int added = 0;
        for (AcDbObjectId id : db_.recordsOf(db_.textStyleTable())) {
            AcDbStub* stub = stubOf(id);
            auto& style = static_cast<AcDbTextStyleTableRecord&>(*stub->object());
            if (stub->sourceRecord != kNoRecord) {
                if (stub->erased) {
                    removal_.remove(stub->sourceRecord, stub->sourceRecord + 1);
                    --added;
                    continue;
                }
                FieldWriter writer(edit_, codec_, names_, stub->sourceRecord);
                writer.subclass("AcDbTextStyleTableRecord");
                writer.text(2, Access::name(style), "");
                bindTextStyle(writer, style);
                writeTrueTypeFace(stub->sourceRecord, style);
            } else if (!stub->erased) {
                if (!endtab) {
                    refuse("a new text style cannot be written: the drawing has no STYLE table");
                    continue;
                }
                auto tags = newTextStyleTags(style, fileHandleOf(db_.textStyleTable()), style_, newHandle(&style));
                inserted_.emplace_back(stub, edit_.insertBefore(doc_.record(*endtab).begin, tags));
                ++added;
            }
        }
        if (endtab) adjustTableCount(doc_, edit_, tableStub->sourceRecord, added);
    }

    void writeLayers() {
        if (!writeLayerStates(doc_, edit_, db_.layers(), style_, [this] { return newHandle(nullptr); }))
            refuse("a layer that is off or locked needs a LAYER record, and the drawing has no LAYER table");
    }

    // The TrueType face lives in the style's ACAD extended data: 1000 the face, 1071 the flags.
    void writeTrueTypeFace(std::size_t k, const AcDbTextStyleTableRecord& style) {
        Record r = doc_.record(k);
        std::optional<TagIndex> face, flags;
        bool acad = false;
        for (TagIndex i = ownData(doc_, r).end; i < r.end; ++i) {
            if (doc_.code(i) == 1001) acad = trimmed(doc_.value(i)) == "ACAD";
            else if (acad && doc_.code(i) == 1000 && !face) face = i;
            else if (acad && doc_.code(i) == 1071 && !flags) flags = i;
        }
        const std::string& typeface = Access::typeface(style);
        int fontFlags = Access::fontFlags(style);
        if (face) {
            if (codec_.decode(doc_.value(*face)) != typeface) edit_.setValue(*face, codec_.encode(typeface));
            if (flags && doc_.integer(*flags).value_or(0) != fontFlags) edit_.setInteger(*flags, fontFlags);
        } else if (!typeface.empty()) {
            edit_.insertBefore(r.end, {{1001, "ACAD"}, {1000, codec_.encode(typeface)}, {1071, std::to_string(fontFlags)}});
        }
    }

    // ---- entities
    void writeBlock(AcDbObjectId block) {
        AcDbStub* blockStub = stubOf(block);
        auto& record = static_cast<AcDbBlockTableRecord&>(*blockStub->object());
        std::string name = Access::name(record);
        bool isModel = names_.find(SymbolKind::Block, "*Model_Space") == block;
        bool isPaper = names_.find(SymbolKind::Block, "*Paper_Space") == block;
        if (blockStub->sourceRecord == kNoRecord && !blockStub->erased && !isModel && !isPaper)
            refuse("a new block definition (" + name + ") cannot be written to DXF yet");
        std::optional<TagIndex> appendAt = appendPoint(blockStub, isModel || isPaper);
        for (AcDbObjectId id : Access::entities(record)) {
            AcDbStub* stub = stubOf(id);
            if (stub->sourceRecord != kNoRecord) {
                if (!stub->erased && mayDiffer(*stub)) writeExisting(*stub);
            } else if (!stub->erased) {
                if (!appendAt) {
                    refuse("new entities in block " + name + " cannot be written: the drawing does not define the block");
                    continue;
                }
                auto tags = newEntityTags(static_cast<const AcDbEntity&>(*stub->object()), fileHandleOf(block), isPaper,
                                          style_, [this](const AcDbObject* o) { return newHandle(o); });
                if (tags.empty()) {
                    refuse(whyNotNew(static_cast<const AcDbEntity&>(*stub->object()), style_));
                    continue;
                }
                inserted_.emplace_back(stub, edit_.insertBefore(*appendAt, tags));
                for (AcDbObjectId attribute : attributesOf(*stub->object())) inserted_.emplace_back(stubOf(attribute), kNoInsertion);
            }
        }
    }

    // Only objects changed since they were read can differ from their records, unless a style or
    // block was renamed, which every entity naming it writes.
    bool mayDiffer(const AcDbStub& stub) const {
        if (symbolsChanged_ || stub.changed) return true;
        if (stub.unbound) return false;  // nobody has looked at it, and it owns no attributes
        for (AcDbObjectId attribute : attributesOf(*stub.object()))
            if (stubOf(attribute)->changed) return true;
        return false;
    }

    // Entities name their style and block, so only a record renamed or erased since the file was
    // written can change what an unchanged entity writes; a new record names nothing in the file,
    // and a block gaining or losing entities keeps its name.
    bool anySymbolChanged() const {
        for (AcDbObjectId table : {db_.textStyleTable(), db_.blockTable()})
            for (AcDbObjectId id : db_.recordsOf(table)) {
                const AcDbStub& stub = *stubOf(id);
                if (!stub.changed || stub.sourceRecord == kNoRecord) continue;
                if (stub.erased || nameInFile(stub.sourceRecord) != Access::name(*static_cast<const AcDbSymbolTableRecord*>(stub.object())))
                    return true;
            }
        return false;
    }

    std::string nameInFile(std::size_t record) const {
        auto tag = findTag(doc_, doc_.record(record), 2);
        return tag ? codec_.decode(doc_.value(*tag)) : std::string();
    }

    static std::vector<AcDbObjectId> attributesOf(const AcDbObject& o) {
        if (!o.isKindOf(AcDbBlockReference::desc())) return {};
        return Access::attributes(static_cast<const AcDbBlockReference&>(o));
    }

    // Model and paper space entities go at the end of ENTITIES, a block's before its ENDBLK.
    std::optional<TagIndex> appendPoint(const AcDbStub* block, bool layout) const {
        if (layout) {
            const Section* entities = doc_.section("ENTITIES");
            if (entities) return entities->end;
            return std::nullopt;
        }
        auto def = src_.blockDefinitions.find(block);
        if (def == src_.blockDefinitions.end()) return std::nullopt;
        auto [first, endblk] = blockEntities(doc_, def->second);
        return doc_.record(endblk).begin;
    }

    // Erased entities read from the file go with what they own, also those no block lists any
    // more (an append undone after a save).
    void removeErasedEntities() {
        db_.forEachStub([this](const AcDbStub& stub) {
            if (stub.changed && stub.erased && stub.sourceRecord != kNoRecord && stub.object() && stub.object()->isKindOf(AcDbEntity::desc()))
                removeEntity(stub.sourceRecord);
        });
    }

    void removeEntity(std::size_t k) {
        std::size_t end = k + 1;
        std::string_view type = doc_.recordType(k);
        if (type == "INSERT" || type == "POLYLINE") {
            while (end < doc_.recordCount() && (doc_.recordType(end) == "ATTRIB" || doc_.recordType(end) == "VERTEX")) ++end;
            if (end < doc_.recordCount() && doc_.recordType(end) == "SEQEND") ++end;
        }
        removal_.remove(k, end);
    }

    void writeExisting(AcDbStub& stub) {
        std::size_t k = stub.sourceRecord;
        auto& entity = static_cast<AcDbEntity&>(*stub.object());
        FieldWriter writer(edit_, codec_, names_, k, scratch_);
        bindEntity(writer, entity);
        bindEntityFields(writer, entity);
        if (auto* mtext = AcDbMText::cast(&entity)) {
            if (Access::contents(*mtext) != mtextContents(doc_, codec_, k))
                setMTextContents(edit_, codec_, k, Access::contents(*mtext));
        } else if (auto* dimension = AcDbDimension::cast(&entity)) {
            if (Access::override(*dimension) != entityString(doc_, codec_, k, 1).value_or(""))
                setDimensionOverride(edit_, codec_, k, Access::override(*dimension));
        } else if (auto* insert = AcDbBlockReference::cast(&entity)) {
            writeAttributes(*insert, k);
        } else if (auto* polyline = AcDb2dPolyline::cast(&entity)) {
            writeVertices(*polyline, k);
        } else if (auto* hatch = AcDbHatch::cast(&entity)) {
            placeHatchBoundary(edit_, k, hatch->placement());
        }
        if (!writer.failure().empty())
            refuse("the " + wb::db::entityTypeName(entity) + " " + fileHandleOf(entity.objectId()) +
                   " cannot be written back: " + writer.failure());
    }

    // A 2D polyline's VERTEX records one for one; vertices beyond the file's are new records
    // before its SEQEND, missing ones are removed.
    void writeVertices(AcDb2dPolyline& polyline, std::size_t k) {
        std::vector<wb::db::PolylineVertex>& vertices = polyline.raw().vertices;
        std::size_t next = k + 1, i = 0;
        for (; next < doc_.recordCount() && doc_.recordType(next) == "VERTEX"; ++next, ++i) {
            if (i >= vertices.size()) {
                removal_.remove(next, next + 1);
                continue;
            }
            FieldWriter writer(edit_, codec_, names_, next);
            bindVertex(writer, vertices[i]);
        }
        if (i >= vertices.size()) return;
        if (next >= doc_.recordCount() || doc_.recordType(next) != "SEQEND") {
            refuse("the POLYLINE " + fileHandleOf(polyline.objectId()) + " gained vertices but has no SEQEND");
            return;
        }
        std::vector<NewTag> tags;
        for (; i < vertices.size(); ++i)
            for (NewTag& t : newVertexTags(vertices[i], Access::layer(polyline), fileHandleOf(polyline.objectId()), style_,
                                           newHandle(nullptr)))
                tags.push_back(std::move(t));
        edit_.insertBefore(doc_.record(next).begin, tags);
    }

    void writeAttributes(AcDbBlockReference& insert, std::size_t k) {
        std::optional<std::size_t> seqend;
        for (std::size_t next = k + 1; next < doc_.recordCount(); ++next) {
            std::string_view type = doc_.recordType(next);
            if (type == "SEQEND") seqend = next;
            if (type != "ATTRIB") break;
        }
        for (AcDbObjectId id : Access::attributes(insert)) {
            AcDbStub* stub = stubOf(id);
            auto& attribute = static_cast<AcDbAttribute&>(*stub->object());
            if (stub->sourceRecord != kNoRecord) {
                if (stub->erased) {
                    removal_.remove(stub->sourceRecord, stub->sourceRecord + 1);
                    continue;
                }
                FieldWriter writer(edit_, codec_, names_, stub->sourceRecord);
                bindEntity(writer, attribute);
                bindAttribute(writer, attribute);
            } else if (!stub->erased) {
                if (!seqend) {
                    refuse("a first attribute on a block reference that had none cannot be written to DXF yet");
                    continue;
                }
                auto tags = newAttributeTags(attribute, fileHandleOf(insert.objectId()), style_, newHandle(&attribute));
                inserted_.emplace_back(stub, edit_.insertBefore(doc_.record(*seqend).begin, tags));
            }
        }
    }

    // ---- header
    void writeHeader() {
        for (const HeaderVariable& var : kModelledHeader) {
            std::string name(var.name);
            if (name == "ACADVER" || name == "DWGCODEPAGE" || name == "HANDSEED") continue;
            const wb::db::HeaderValue* now = db_.header().find(name);
            const wb::db::HeaderValue* was = src_.header.find(name);
            if (!now || (was && *now == *was)) continue;
            setHeader(name, var.code, *now);
        }
        writeHandleSeed();
        if (nextHandle_ > 0) db_.reserveHandle(nextHandle_ - 1);
    }

    // $HANDSEED lies above every handle the result holds, and never below the seed as first
    // read; so undoing everything since then brings it back to what it was.
    void writeHandleSeed() {
        auto seed = doc_.headerValue("$HANDSEED");
        if (!seed) return;
        const std::uint64_t fileSeed = parseHex(doc_.value(*seed));
        const std::uint64_t readSeed = parseHex(db_.header().stringOr("HANDSEED", "0"));
        if (highestNew_ == 0 && fileSeed <= readSeed) return;
        std::uint64_t wanted = std::max(readSeed, highestNew_ + 1);
        // (The HEADER section's record holds the seed itself as a group 5.)
        for (std::size_t k = 0; k < doc_.recordCount(); ++k)
            if (!removal_.isRemoved(k) && doc_.recordType(k) != "SECTION")
                wanted = std::max(wanted, parseHex(handleOf(doc_, doc_.record(k))) + 1);
        if (wanted != fileSeed) edit_.setValue(*seed, hex(wanted));
    }

    void setHeader(const std::string& name, int code, const wb::db::HeaderValue& value) {
        std::vector<NewTag> tags;
        if (const auto* p = std::get_if<AcGePoint3d>(&value)) {
            tags = {{10, formatReal(p->x)}, {20, formatReal(p->y)}, {30, formatReal(p->z)}};
        } else if (const auto* d = std::get_if<double>(&value)) {
            tags = {{code, formatReal(*d)}};
        } else if (const auto* i = std::get_if<int>(&value)) {
            tags = {{code, std::to_string(*i)}};
        } else {
            tags = {{code, codec_.encode(std::get<std::string>(value))}};
        }
        if (auto values = doc_.headerValues("$" + name)) {
            edit_.replaceTags(values->first, values->second, tags);
            return;
        }
        const Section* header = doc_.section("HEADER");
        if (!header) return;
        tags.insert(tags.begin(), NewTag{9, "$" + name});
        edit_.insertBefore(header->end, tags);
    }

    static constexpr std::size_t kNoInsertion = static_cast<std::size_t>(-1);

    DatabaseImpl& db_;
    DrawingSource& src_;
    const Document& doc_;
    const TextCodec& codec_;
    SymbolIndex names_;
    DocumentEdit edit_;
    RecordRemoval removal_;
    NewRecordStyle style_;
    std::unordered_set<std::uint64_t> fileHandles_;
    std::uint64_t nextHandle_ = 1;
    std::uint64_t highestNew_ = 0;
    std::vector<std::pair<AcDbStub*, std::size_t>> inserted_;
    std::string unsupported_;
    RecordFields scratch_;
    bool symbolsChanged_ = false;

public:
    static constexpr std::size_t noInsertion() { return kNoInsertion; }
};

// After a save the database follows the new file: each object's record number there, the
// blocks' definitions and the header as written.
void followSavedFile(DatabaseImpl& db, DrawingSource& old, const Writer& writer, Document saved) {
    auto next = std::make_shared<DrawingSource>(std::move(saved), old.codec);
    const Document& doc = next->document;
    const DocumentEdit& edit = writer.edit();
    auto recordAtNewOffset = [&](std::optional<std::size_t> offset) -> std::uint32_t {
        if (!offset) return kNoRecord;
        auto tag = doc.tagAt(*offset);
        return tag ? static_cast<std::uint32_t>(doc.recordOf(*tag)) : kNoRecord;
    };
    auto follow = [&](AcDbStub* stub) {
        if (stub->sourceRecord == kNoRecord) return;
        std::size_t oldStart = old.document.tags().start(old.document.record(stub->sourceRecord).begin);
        stub->sourceRecord = stub->erased ? kNoRecord : recordAtNewOffset(edit.newOffsetOf(oldStart));
    };
    // The file now holds every object as it is; one still open for write is marked again when closed.
    db.forEachStub([&](AcDbStub& stub) {
        follow(&stub);
        stub.changed = false;
    });
    // New records: the insertion's first tag, and an INSERT's ATTRIBs in the records after it.
    std::uint32_t lastInsert = kNoRecord;
    for (const auto& [stub, insertion] : writer.inserted()) {
        if (insertion == Writer::noInsertion()) {
            if (lastInsert != kNoRecord) stub->sourceRecord = ++lastInsert;
            continue;
        }
        stub->sourceRecord = recordAtNewOffset(edit.newOffsetOfInsertion(insertion));
        lastInsert = stub->sourceRecord;
    }
    for (const auto& [block, record] : old.blockDefinitions) {
        std::size_t oldStart = old.document.tags().start(old.document.record(record).begin);
        if (std::uint32_t k = recordAtNewOffset(edit.newOffsetOf(oldStart)); k != kNoRecord) next->blockDefinitions[block] = k;
    }
    for (const HeaderVariable& var : kModelledHeader)
        if (const auto* v = db.header().find(std::string(var.name))) next->header.set(std::string(var.name), *v);
    attachSource(db, std::move(next));
}

}  // namespace

Status writeDrawingCopy(AcDbDatabase& database, const std::string& path) {
    DatabaseImpl& db = wb::db::impl(database);
    if (!sourceOf(db)) {
        auto fresh = newDrawingSource(db);
        if (!fresh) return fresh.error();
    }
    Writer writer(db, *sourceOf(db));
    if (auto status = writer.run(); !status) return status.error();
    auto bytes = writer.edit().render();
    if (!bytes) return errorInFile(path, "not saved: " + bytes.error().message);
    return saveAtomically(path, *bytes, false);
}

Status saveDrawing(AcDbDatabase& database, const std::string& path, const SaveOptions& options) {
    DatabaseImpl& db = wb::db::impl(database);
    if (!sourceOf(db)) {
        auto fresh = newDrawingSource(db);
        if (!fresh) return fresh.error();
    }
    DrawingSource& src = *sourceOf(db);
    // Keep the old source alive while the new one replaces it.
    std::shared_ptr<void> keep = db.source;
    Writer writer(db, src);
    if (auto status = writer.run(); !status) return status.error();
    if (writer.edit().empty()) {
        // Nothing differs from the file: its bytes are written as they are, and every object
        // keeps its record.
        if (auto saved = saveUnchangedDocument(src.document, path, options); !saved) return saved.error();
        db.forEachStub([](AcDbStub& stub) { stub.changed = false; });
        for (const HeaderVariable& var : kModelledHeader)
            if (const auto* v = db.header().find(std::string(var.name))) src.header.set(std::string(var.name), *v);
        db.path = path;
        return success();
    }
    auto saved = saveDocument(src.document, &writer.edit(), path, options);
    if (!saved) return saved.error();
    followSavedFile(db, src, writer, std::move(saved).value());
    db.path = path;
    return success();
}

}  // namespace wb::dxf
