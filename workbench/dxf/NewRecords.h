#pragma once
// Tags of objects the drawing did not have: TEXT, ATTDEF, MTEXT, INSERT with its ATTRIBs and
// SEQEND, and text styles, with handle, owner and the subclass markers of the file's version.
#include <functional>
#include <string>
#include <vector>

#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "workbench/dxf/FieldVisitor.h"
#include "workbench/dxf/TagWriter.h"
#include "workbench/dxf/TextCodec.h"

namespace wb::dxf {

struct NewRecordStyle {
    const TextCodec& codec;
    const SymbolNames& names;
    bool subclassMarkers;  // R13 and later
    bool handles;          // the drawing writes handles
};

// The handle a new object is written with (hex), ATTRIBs included; null asks for a fresh handle
// for a record the database does not hold (SEQEND).
using HandleOf = std::function<std::string(const AcDbObject*)>;

// Empty when the entity's type cannot be written as a new record.
std::vector<NewTag> newEntityTags(const AcDbEntity& entity, const std::string& ownerHandle, bool paperSpace,
                                  const NewRecordStyle& style, const HandleOf& handleOf);
std::vector<NewTag> newTextStyleTags(const AcDbTextStyleTableRecord& record, const std::string& ownerHandle,
                                     const NewRecordStyle& style, const std::string& handle);
std::vector<NewTag> newAttributeTags(const AcDbAttribute& attribute, const std::string& ownerHandle,
                                     const NewRecordStyle& style, const std::string& handle);

}  // namespace wb::dxf
