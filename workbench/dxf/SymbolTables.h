#pragma once
// The symbol tables of the TABLES section as records: where a table starts and ends, and its
// count of entries (group 70 of 0/TABLE), which readers use to size the table and which a save
// that adds or removes entries keeps in step.
#include <optional>
#include <string_view>

#include "workbench/dxf/DocumentEdit.h"

namespace wb::dxf {

struct TableRecords {
    std::size_t table;   // the 0/TABLE record
    std::size_t endtab;  // its 0/ENDTAB record; the entries lie between
};

std::optional<TableRecords> findTable(const Document& doc, std::string_view name);
// Changes the table's count by `delta` entries; a table that states no count is left alone.
void adjustTableCount(const Document& doc, DocumentEdit& edit, std::size_t tableRecord, int delta);

}  // namespace wb::dxf
