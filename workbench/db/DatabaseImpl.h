// The drawing database behind AcDbDatabase: the slots of all objects, handles, the symbol
// tables, header variables and the undo log. Workbench code (DXF, editor, render) works here;
// the add-on sees only the host classes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/dbmain.h"
#include "workbench/db/HeaderVars.h"
#include "workbench/db/LayerStates.h"
#include "workbench/db/RecordBinder.h"
#include "workbench/db/UndoLog.h"

class AcDbStub;
class AcDbBlockTableRecord;
class AcDbTextStyleTableRecord;

namespace wb::db {

class DatabaseImpl {
public:
    static DatabaseImpl& of(AcDbDatabase& db) { return *db.m_impl; }
    static const DatabaseImpl& of(const AcDbDatabase& db) { return *db.m_impl; }

    explicit DatabaseImpl(AcDbDatabase& owner);
    ~DatabaseImpl();

    // The process is about to end: a drawing destroyed from now on leaves its objects and its
    // file to the end of the process instead of freeing them one by one (they stay reachable,
    // so leak checkers do not count them).
    static void leaveObjectsToProcessEnd();

    AcDbDatabase& owner() { return m_owner; }

    // Makes an object resident under its owner. A handle of 0 takes the next free one.
    AcDbObjectId add(std::unique_ptr<AcDbObject> object, AcDbObjectId owner, std::uint64_t handle = 0);
    // Makes a slot for the object of a record that is read only when first needed, through the
    // binder (`setBinder`), which must be in place before anyone looks at the object.
    AcDbObjectId addUnbound(AcDbObjectId owner, std::uint64_t handle, std::uint32_t sourceRecord);
    void setBinder(std::unique_ptr<RecordBinder> binder) { m_binder = std::move(binder); }
    RecordBinder* binder() const { return m_binder.get(); }

    // Reads an object without opening it (drawing, picking, saving). Null for the null id.
    const AcDbObject* peek(AcDbObjectId id) const;
    bool isErased(AcDbObjectId id) const;
    bool isResident(AcDbObjectId id) const;

    AcDbObjectId byHandle(std::uint64_t handle) const;
    std::uint64_t handleOf(AcDbObjectId id) const;
    std::uint64_t nextHandle() const { return m_nextHandle; }
    void reserveHandle(std::uint64_t handle);

    // The symbol tables and the two layout blocks.
    AcDbObjectId blockTable() const { return m_blockTable; }
    AcDbObjectId textStyleTable() const { return m_textStyleTable; }
    AcDbObjectId modelSpace() const;
    AcDbObjectId paperSpace() const;
    void setTables(AcDbObjectId blockTable, AcDbObjectId textStyleTable);

    // Entities of a block definition (model space, paper space, named blocks), erased ones included.
    const std::vector<AcDbObjectId>& entitiesOf(AcDbObjectId block) const;
    // Records of a symbol table, erased ones included.
    const std::vector<AcDbObjectId>& recordsOf(AcDbObjectId table) const;
    AcDbObjectId findRecord(AcDbObjectId table, const std::string& utf8Name) const;

    HeaderVars& header() { return m_header; }
    const HeaderVars& header() const { return m_header; }
    UndoLog& undo() { return m_undo; }
    LayerStates& layers() { return m_layers; }
    const LayerStates& layers() const { return m_layers; }
    // The linetypes the drawing has loaded (its LTYPE table), as spelled there.
    std::vector<std::string>& linetypes() { return m_linetypes; }
    const std::vector<std::string>& linetypes() const { return m_linetypes; }

    // Objects changed since the last graphics flush (the display repaints these).
    void noteModified(AcDbObjectId id);
    std::vector<AcDbObjectId> takeModified();

    // Bumped on every change, so views and savers can tell the drawing changed.
    std::uint64_t revision() const { return m_revision; }
    void touch() { ++m_revision; }

    // The file the drawing came from, kept by the DXF layer for lossless saving.
    std::shared_ptr<void> source;
    std::string path;

    // Every slot, erased objects and those no block lists any more (an append undone) included.
    template <typename Visit>
    void forEachStub(Visit visit) const
    {
        for (std::size_t i = 0; i < m_stubCount; ++i)
            visit(m_stubChunks[i / STUB_CHUNK][i % STUB_CHUNK]);
    }

    bool ownsStub(const AcDbStub* stub) const;
    AcDbStub* stubOf(AcDbObjectId id) const;

private:
    void buildDefaultDrawing();
    friend class ::AcDbDatabase;

    void indexHandle(std::uint64_t handle, AcDbStub* stub);
    AcDbStub* newStub(AcDbObjectId owner, std::uint64_t handle);

    // Slots are made a chunk at a time and never move: one allocation for thousands of objects,
    // and whether an id is this drawing's is a search among a few chunks.
    static constexpr std::size_t STUB_CHUNK = 4096;
    AcDbDatabase& m_owner;
    std::vector<std::unique_ptr<AcDbStub[]>> m_stubChunks;
    std::vector<const AcDbStub*> m_chunksByAddress;
    std::size_t m_stubCount = 0;
    // Handles as the slots were made, in a few ascending runs (a drawing read from a file comes
    // mostly in order, its layouts or a second section perhaps numbered apart), the rest in a map.
    using HandleRun = std::vector<std::pair<std::uint64_t, AcDbStub*>>;
    static constexpr std::size_t HANDLE_RUNS = 4;
    std::vector<HandleRun> m_handleRuns;
    std::unordered_map<std::uint64_t, AcDbStub*> m_otherHandles;
    std::uint64_t m_nextHandle = 1;
    AcDbObjectId m_blockTable;
    AcDbObjectId m_textStyleTable;
    HeaderVars m_header;
    UndoLog m_undo;
    LayerStates m_layers;
    std::vector<std::string> m_linetypes{"Continuous"};
    std::vector<AcDbObjectId> m_modified;
    std::uint64_t m_revision = 0;
    std::unique_ptr<RecordBinder> m_binder;
};

// What the workbench keeps of a database.
inline DatabaseImpl& impl(AcDbDatabase& db) { return DatabaseImpl::of(db); }
inline const DatabaseImpl& impl(const AcDbDatabase& db) { return DatabaseImpl::of(db); }

}  // namespace wb::db
