#pragma once
// Layer states in the LAYER table. A layer is off when its colour (62) is negative, frozen with
// 70 bit 1 and locked with 70 bit 4; its colour is the magnitude of 62, its linetype group 6. A
// save rewrites only the values of layers whose state changed, and adds a LAYER record for each
// layer the drawing knows that has none.
#include <functional>
#include <string>
#include <vector>

#include "workbench/db/LayerStates.h"
#include "workbench/dxf/DocumentEdit.h"
#include "workbench/dxf/NewRecords.h"
#include "workbench/dxf/TextCodec.h"

namespace wb::dxf {

struct LayerRecord {
    std::size_t record;
    std::string name;  // UTF-8
    wb::db::LayerState state;
};

std::vector<LayerRecord> layerRecords(const Document& doc, const TextCodec& codec);
// The names of the LTYPE table's records (ByBlock and ByLayer left out: no layer takes them).
std::vector<std::string> linetypeNames(const Document& doc, const TextCodec& codec);

// The edits that bring the file's LAYER table to `layers`; `freshHandle` gives the handle of a
// new record. False (and nothing edited) when a layer needs a record but the file has no LAYER
// table.
bool writeLayerStates(const Document& doc, DocumentEdit& edit, const wb::db::LayerStates& layers,
                      const NewRecordStyle& style, const std::function<std::string()>& freshHandle);

}  // namespace wb::dxf
