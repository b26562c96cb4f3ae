#include "workbench/db/DatabaseImpl.h"

#include <algorithm>
#include <thread>

#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/LiveDatabases.h"
#include "workbench/db/Stub.h"
#include "workbench/db/SymbolName.h"

namespace wb::db {

DatabaseImpl::DatabaseImpl(AcDbDatabase& owner) : m_owner(owner) { registerLiveDatabase(this); }

namespace {

bool g_processEnding = false;

struct LeftToProcessEnd {
    std::vector<std::unique_ptr<AcDbStub[]>> stubs;
    std::vector<std::shared_ptr<void>> sources;
};

LeftToProcessEnd& leftToProcessEnd()
{
    static auto* left = new LeftToProcessEnd;
    return *left;
}

}  // namespace

void DatabaseImpl::leaveObjectsToProcessEnd() { g_processEnding = true; }

DatabaseImpl::~DatabaseImpl()
{
    unregisterLiveDatabase(this);
    if (g_processEnding) {
        LeftToProcessEnd& left = leftToProcessEnd();
        for (auto& chunk : m_stubChunks)
            left.stubs.push_back(std::move(chunk));
        left.sources.push_back(std::move(source));
    }
}

AcDbStub* DatabaseImpl::newStub(AcDbObjectId owner, std::uint64_t handle)
{
    if (handle == 0 || !byHandle(handle).isNull())
        handle = m_nextHandle;
    reserveHandle(handle);
    if (m_stubCount % STUB_CHUNK == 0) {
        m_stubChunks.push_back(std::make_unique<AcDbStub[]>(STUB_CHUNK));
        const AcDbStub* chunk = m_stubChunks.back().get();
        m_chunksByAddress.insert(std::upper_bound(m_chunksByAddress.begin(), m_chunksByAddress.end(), chunk,
                                                  std::less<const AcDbStub*>()),
                                 chunk);
    }
    AcDbStub* stub = &m_stubChunks.back()[m_stubCount % STUB_CHUNK];
    ++m_stubCount;
    stub->database = this;
    stub->handle = handle;
    stub->owner = owner;
    indexHandle(handle, stub);
    return stub;
}

AcDbObjectId DatabaseImpl::add(std::unique_ptr<AcDbObject> object, AcDbObjectId owner, std::uint64_t handle)
{
    AcDbStub* stub = newStub(owner, handle);
    Access::setStub(*object, stub);
    Access::setOpen(*object, AcDb::kNotOpen, 0);
    stub->exchange(std::move(object));
    m_undo.recordAppend(stub);
    noteModified(AcDbObjectId(stub));
    return AcDbObjectId(stub);
}

AcDbObjectId DatabaseImpl::addUnbound(AcDbObjectId owner, std::uint64_t handle, std::uint32_t sourceRecord)
{
    AcDbStub* stub = newStub(owner, handle);
    stub->sourceRecord = sourceRecord;
    stub->unbound = true;
    noteModified(AcDbObjectId(stub));
    return AcDbObjectId(stub);
}

void DatabaseImpl::indexHandle(std::uint64_t handle, AcDbStub* stub)
{
    for (HandleRun& run : m_handleRuns)
        if (handle > run.back().first) {
            run.emplace_back(handle, stub);
            return;
        }
    if (m_handleRuns.size() < HANDLE_RUNS)
        m_handleRuns.push_back({{handle, stub}});
    else
        m_otherHandles.emplace(handle, stub);
}

void DatabaseImpl::reserveHandle(std::uint64_t handle)
{
    if (handle >= m_nextHandle)
        m_nextHandle = handle + 1;
}

bool DatabaseImpl::ownsStub(const AcDbStub* stub) const
{
    const std::less<const AcDbStub*> before;
    const auto next = std::upper_bound(m_chunksByAddress.begin(), m_chunksByAddress.end(), stub, before);
    if (next == m_chunksByAddress.begin())
        return false;
    const AcDbStub* chunk = *(next - 1);
    if (!before(stub, chunk + STUB_CHUNK))
        return false;
    const auto offset = reinterpret_cast<std::uintptr_t>(stub) - reinterpret_cast<std::uintptr_t>(chunk);
    if (offset % sizeof(AcDbStub) != 0)
        return false;
    // The last chunk is filled only so far.
    const bool last = chunk == m_stubChunks.back().get();
    return !last || offset / sizeof(AcDbStub) < (m_stubCount - 1) % STUB_CHUNK + 1;
}

AcDbStub* DatabaseImpl::stubOf(AcDbObjectId id) const
{
    return ownsStub(id.stub()) ? id.stub() : nullptr;
}

const AcDbObject* DatabaseImpl::peek(AcDbObjectId id) const
{
    const AcDbStub* stub = stubOf(id);
    return stub ? stub->object() : nullptr;
}

bool DatabaseImpl::isErased(AcDbObjectId id) const
{
    const AcDbStub* stub = stubOf(id);
    return !stub || stub->erased;
}

bool DatabaseImpl::isResident(AcDbObjectId id) const { return stubOf(id) != nullptr; }

AcDbObjectId DatabaseImpl::byHandle(std::uint64_t handle) const
{
    for (const HandleRun& run : m_handleRuns) {
        if (handle > run.back().first)
            continue;
        const auto at = std::lower_bound(run.begin(), run.end(), handle,
                                         [](const auto& entry, std::uint64_t h) { return entry.first < h; });
        if (at->first == handle)
            return AcDbObjectId(at->second);
    }
    if (m_otherHandles.empty())
        return AcDbObjectId::kNull;
    const auto it = m_otherHandles.find(handle);
    return it == m_otherHandles.end() ? AcDbObjectId::kNull : AcDbObjectId(it->second);
}

std::uint64_t DatabaseImpl::handleOf(AcDbObjectId id) const
{
    const AcDbStub* stub = stubOf(id);
    return stub ? stub->handle : 0;
}

void DatabaseImpl::setTables(AcDbObjectId blockTable, AcDbObjectId textStyleTable)
{
    m_blockTable = blockTable;
    m_textStyleTable = textStyleTable;
}

AcDbObjectId DatabaseImpl::findRecord(AcDbObjectId table, const std::string& utf8Name) const
{
    for (AcDbObjectId id : recordsOf(table)) {
        const auto* record = static_cast<const AcDbSymbolTableRecord*>(peek(id));
        if (record && !isErased(id) && sameSymbolName(Access::name(*record), utf8Name))
            return id;
    }
    return AcDbObjectId::kNull;
}

AcDbObjectId DatabaseImpl::modelSpace() const { return findRecord(m_blockTable, "*Model_Space"); }

AcDbObjectId DatabaseImpl::paperSpace() const { return findRecord(m_blockTable, "*Paper_Space"); }

const std::vector<AcDbObjectId>& DatabaseImpl::entitiesOf(AcDbObjectId block) const
{
    static const std::vector<AcDbObjectId> none;
    const AcDbObject* obj = peek(block);
    if (!obj || !obj->isKindOf(AcDbBlockTableRecord::desc()))
        return none;
    return Access::entities(*static_cast<const AcDbBlockTableRecord*>(obj));
}

const std::vector<AcDbObjectId>& DatabaseImpl::recordsOf(AcDbObjectId table) const
{
    static const std::vector<AcDbObjectId> none;
    const AcDbObject* obj = peek(table);
    if (!obj || !obj->isKindOf(AcDbSymbolTable::desc()))
        return none;
    return Access::records(*static_cast<const AcDbSymbolTable*>(obj));
}

void DatabaseImpl::noteModified(AcDbObjectId id)
{
    m_modified.push_back(id);
    touch();
}

std::vector<AcDbObjectId> DatabaseImpl::takeModified()
{
    std::vector<AcDbObjectId> out;
    out.swap(m_modified);
    return out;
}

}  // namespace wb::db

std::unique_ptr<AcDbObject> AcDbStub::exchange(std::unique_ptr<AcDbObject> object)
{
    if (unbound)
        bindFromRecord();
    m_object.swap(object);
    return object;
}

AcDbObject* AcDbStub::bindFromRecord() const
{
    // Two threads must not make the same slot's object twice: the first claims the slot, and
    // another that looks meanwhile waits for that object. Slots of other records bind at once.
    auto* self = const_cast<AcDbStub*>(this);
    if (self->binding.exchange(true, std::memory_order_acq_rel)) {
        while (unbound.load(std::memory_order_acquire))
            std::this_thread::yield();
        return m_object.get();
    }
    if (!unbound.load(std::memory_order_acquire))
        return m_object.get();
    std::unique_ptr<AcDbObject> object;
    try {
        object = database->binder()->bind(*this);
    } catch (...) {
        self->binding.store(false, std::memory_order_release);  // the next look tries again
        throw;
    }
    wb::db::Access::setStub(*object, self);
    wb::db::Access::setOpen(*object, AcDb::kNotOpen, 0);
    m_object = std::move(object);
    self->unbound.store(false, std::memory_order_release);
    return m_object.get();
}
