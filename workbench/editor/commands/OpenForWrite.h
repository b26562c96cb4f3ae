// An entity of the drawing opened for write as the class a command changes; none when it cannot
// be opened or is of another class (then it is not left open).
#pragma once
#include "host/dbmain.h"

namespace wb::editor {

template <typename T>
T* openForWrite(AcDbObjectId id)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
        return nullptr;
    if (T* wanted = T::cast(entity))
        return wanted;
    entity->close();
    return nullptr;
}

}  // namespace wb::editor
