#pragma once
// Tags of objects the drawing did not have: texts, block references with their ATTRIBs and
// SEQEND, the geometric entities (a POLYLINE with its VERTEXes and SEQEND) and text styles, with
// handle, owner and the subclass markers of the file's version.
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

// Why the entity cannot be written as a new record to a drawing of this style; empty when it can.
std::string whyNotNew(const AcDbEntity& entity, const NewRecordStyle& style);
// Empty when the entity cannot be written as a new record (see whyNotNew).
std::vector<NewTag> newEntityTags(const AcDbEntity& entity, const std::string& ownerHandle, bool paperSpace,
                                  const NewRecordStyle& style, const HandleOf& handleOf);
std::vector<NewTag> newTextStyleTags(const AcDbTextStyleTableRecord& record, const std::string& ownerHandle,
                                     const NewRecordStyle& style, const std::string& handle);
std::vector<NewTag> newVertexTags(const wb::db::PolylineVertex& vertex, const std::string& layer,
                                  const std::string& ownerHandle, const NewRecordStyle& style, const std::string& handle);
std::vector<NewTag> newAttributeTags(const AcDbAttribute& attribute, const std::string& ownerHandle,
                                     const NewRecordStyle& style, const std::string& handle);

}  // namespace wb::dxf
