#include "workbench/db/DatabaseImpl.h"

#include "host/dbsymtb.h"
#include "workbench/db/Access.h"
#include "workbench/db/LiveDatabases.h"
#include "workbench/db/Stub.h"
#include "workbench/db/SymbolName.h"

namespace wb::db {

DatabaseImpl::DatabaseImpl(AcDbDatabase& owner) : m_owner(owner) { registerLiveDatabase(this); }

DatabaseImpl::~DatabaseImpl() { unregisterLiveDatabase(this); }

AcDbObjectId DatabaseImpl::add(std::unique_ptr<AcDbObject> object, AcDbObjectId owner, std::uint64_t handle)
{
    if (handle == 0 || m_byHandle.count(handle))
        handle = m_nextHandle;
    reserveHandle(handle);
    auto stub = std::make_unique<AcDbStub>();
    stub->database = this;
    stub->handle = handle;
    stub->owner = owner;
    Access::setStub(*object, stub.get());
    Access::setOpen(*object, AcDb::kNotOpen, 0);
    stub->object = std::move(object);
    AcDbStub* raw = stub.get();
    m_index.emplace(raw, m_stubs.size());
    m_byHandle.emplace(handle, raw);
    m_stubs.push_back(std::move(stub));
    m_undo.recordAppend(raw);
    noteModified(AcDbObjectId(raw));
    return AcDbObjectId(raw);
}

void DatabaseImpl::reserveHandle(std::uint64_t handle)
{
    if (handle >= m_nextHandle)
        m_nextHandle = handle + 1;
}

bool DatabaseImpl::ownsStub(const AcDbStub* stub) const { return m_index.count(stub) != 0; }

AcDbStub* DatabaseImpl::stubOf(AcDbObjectId id) const
{
    return ownsStub(id.stub()) ? id.stub() : nullptr;
}

const AcDbObject* DatabaseImpl::peek(AcDbObjectId id) const
{
    const AcDbStub* stub = stubOf(id);
    return stub ? stub->object.get() : nullptr;
}

bool DatabaseImpl::isErased(AcDbObjectId id) const
{
    const AcDbStub* stub = stubOf(id);
    return !stub || stub->erased;
}

bool DatabaseImpl::isResident(AcDbObjectId id) const { return stubOf(id) != nullptr; }

AcDbObjectId DatabaseImpl::byHandle(std::uint64_t handle) const
{
    const auto it = m_byHandle.find(handle);
    return it == m_byHandle.end() ? AcDbObjectId::kNull : AcDbObjectId(it->second);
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
