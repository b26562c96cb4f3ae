// Makes the object of a slot left unbound when its drawing was read: the reader of the file
// installs one in the database, and the slot calls it the first time its object is needed.
#pragma once
#include <memory>

#include "host/dbmain.h"

class AcDbStub;

namespace wb::db {

class RecordBinder {
public:
    virtual ~RecordBinder() = default;
    // The object of the slot's source record, exactly as reading it with the drawing would have
    // made it; never null.
    virtual std::unique_ptr<AcDbObject> bind(const AcDbStub& stub) = 0;
};

}  // namespace wb::db
