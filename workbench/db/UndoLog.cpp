#include "workbench/db/UndoLog.h"

#include <algorithm>

#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Stub.h"

namespace wb::db {
namespace {

std::unique_ptr<AcDbObject> snapshot(const AcDbObject& object)
{
    std::unique_ptr<AcDbObject> copy(object.clone());
    Access::setOpen(*copy, AcDb::kNotOpen, 0);
    return copy;
}

}  // namespace

void UndoLog::beginCommand(const std::string& name)
{
    if (m_depth++ == 0) {
        m_current = Group{};
        m_current.name = name;
    }
}

void UndoLog::endCommand()
{
    if (m_depth == 0 || --m_depth > 0)
        return;
    if (!m_current.empty()) {
        m_done.push_back(std::move(m_current));
        m_undone.clear();
    }
    m_current = Group{};
}

void UndoLog::recordChange(AcDbStub* stub)
{
    if (m_depth == 0 || !stub->object())
        return;
    const bool known = std::any_of(m_current.saved.begin(), m_current.saved.end(),
                                   [stub](const Saved& s) { return s.stub == stub; });
    if (!known)
        m_current.saved.push_back(Saved{stub, snapshot(*stub->object()), stub->erased});
}

void UndoLog::recordAppend(AcDbStub* stub)
{
    if (m_depth == 0 || !stub->object())
        return;
    // Before the command the object did not exist: to the drawing that is the object erased.
    m_current.saved.push_back(Saved{stub, snapshot(*stub->object()), true});
}

void UndoLog::recordLayers(LayerStates& layers)
{
    if (m_depth == 0 || m_current.layersOf)
        return;
    m_current.layersOf = &layers;
    m_current.layers = layers;
}

void UndoLog::recordHeader(HeaderVars& header)
{
    if (m_depth == 0 || m_current.headerOf)
        return;
    m_current.headerOf = &header;
    m_current.header = header;
}

void UndoLog::swapState(Group& group)
{
    if (group.layersOf)
        group.layersOf->swapStates(group.layers);
    if (group.headerOf)
        std::swap(*group.headerOf, group.header);
    for (auto it = group.saved.rbegin(); it != group.saved.rend(); ++it) {
        AcDbStub* stub = it->stub;
        it->state = stub->exchange(std::move(it->state));
        std::swap(stub->erased, it->erased);
        stub->changed = true;
        Access::setStub(*stub->object(), stub);
        Access::setOpen(*stub->object(), AcDb::kNotOpen, 0);
        stub->database->noteModified(AcDbObjectId(stub));
    }
    // The next swap must visit the objects in the opposite order.
    std::reverse(group.saved.begin(), group.saved.end());
}

std::string UndoLog::undo()
{
    if (m_done.empty() || m_depth > 0)
        return {};
    Group group = std::move(m_done.back());
    m_done.pop_back();
    swapState(group);
    std::string name = group.name;
    m_undone.push_back(std::move(group));
    return name.empty() ? std::string("*") : name;
}

std::string UndoLog::redo()
{
    if (m_undone.empty() || m_depth > 0)
        return {};
    Group group = std::move(m_undone.back());
    m_undone.pop_back();
    swapState(group);
    std::string name = group.name;
    m_done.push_back(std::move(group));
    return name.empty() ? std::string("*") : name;
}

}  // namespace wb::db
