// The host's slot for one object: stable for the life of the drawing, so ids and entity names
// stay valid while the object exists (and after it is erased, for undo).
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "host/dbmain.h"

class AcDbStub {
public:
    wb::db::DatabaseImpl* database = nullptr;
    std::uint64_t handle = 0;
    AcDbObjectId owner;
    bool erased = false;
    // Set once the object may differ from the record it was read from (opened for write,
    // transformed, restored by undo): a save compares only such objects with the file.
    bool changed = false;
    // The object is still only its source record: it is made from the record the first time
    // anyone looks at it, so a drawing opened and saved untouched makes almost no objects.
    // Atomic because the scene looks at objects from several threads at once.
    std::atomic<bool> unbound = false;
    // Taken by the one thread that makes the object while others that look at it wait.
    std::atomic<bool> binding = false;
    // Index of the record this object was read from in the drawing's source file, or none.
    std::uint32_t sourceRecord = UINT32_MAX;

    // The object, made from its record on first use; null only while the slot is being filled.
    AcDbObject* object() const {
        return unbound.load(std::memory_order_acquire) ? bindFromRecord() : m_object.get();
    }
    // Puts another state in the slot and hands back the one it held (undo swaps whole states).
    std::unique_ptr<AcDbObject> exchange(std::unique_ptr<AcDbObject> object);

private:
    AcDbObject* bindFromRecord() const;
    mutable std::unique_ptr<AcDbObject> m_object;
};
