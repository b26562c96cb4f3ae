#pragma once
// What the DXF layer keeps beside a database read from a file: the document (the file's bytes
// and index), its text codec, the header as read, and where each block is defined. Saving
// compares the database with this to rewrite only what changed.
#include <memory>
#include <unordered_map>

#include "workbench/db/DatabaseImpl.h"
#include "workbench/dxf/Document.h"
#include "workbench/dxf/TextCodec.h"

namespace wb::dxf {

struct DrawingSource {
    DrawingSource(Document doc, TextCodec textCodec) : document(std::move(doc)), codec(std::move(textCodec)) {}

    Document document;
    TextCodec codec;
    wb::db::HeaderVars header;  // the modelled header variables as the file has them
    // Block table record → its 0/BLOCK record in the BLOCKS section.
    std::unordered_map<const AcDbStub*, std::size_t> blockDefinitions;
};

// The source of a database read from DXF, or null for a new drawing.
DrawingSource* sourceOf(const wb::db::DatabaseImpl& db);
void attachSource(wb::db::DatabaseImpl& db, std::shared_ptr<DrawingSource> source);

}  // namespace wb::dxf
