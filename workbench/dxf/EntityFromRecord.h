#pragma once
// The database entity one record describes, its fields read: the modelled types (TEXT, ATTDEF,
// MTEXT, DIMENSION kinds, INSERT, the geometric ones) and any other as a foreign entity. An
// INSERT's ATTRIBs and a POLYLINE's VERTEX records follow it in the file and are the caller's.
#include <memory>

#include "host/dbmain.h"
#include "workbench/dxf/Document.h"
#include "workbench/dxf/FieldVisitor.h"
#include "workbench/dxf/RecordFields.h"
#include "workbench/dxf/TextCodec.h"

namespace wb::dxf {

// `scratch` is an index whose lists are reused from record to record.
std::unique_ptr<AcDbEntity> entityFromRecord(const Document& doc, const TextCodec& codec, const SymbolNames& names,
                                             std::size_t record, RecordFields& scratch);

}  // namespace wb::dxf
