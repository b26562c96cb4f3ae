#include "workbench/dxf/SymbolTables.h"

#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/TextScan.h"

namespace wb::dxf {

std::optional<TableRecords> findTable(const Document& doc, std::string_view name) {
    const Section* tables = doc.section("TABLES");
    if (!tables) return std::nullopt;
    auto [first, end] = doc.recordsIn(*tables);
    for (std::size_t k = first; k < end; ++k) {
        if (doc.recordType(k) != "TABLE") continue;
        auto tableName = findTag(doc, doc.record(k), 2);
        if (!tableName || trimmed(doc.value(*tableName)) != name) continue;
        for (std::size_t e = k + 1; e < end; ++e)
            if (doc.recordType(e) == "ENDTAB") return TableRecords{k, e};
        return std::nullopt;
    }
    return std::nullopt;
}

void adjustTableCount(const Document& doc, DocumentEdit& edit, std::size_t tableRecord, int delta) {
    if (delta == 0) return;
    auto count = findTag(doc, doc.record(tableRecord), 70);
    if (!count) return;
    std::int64_t now = doc.integer(*count).value_or(0) + delta;
    edit.setInteger(*count, now < 0 ? 0 : now);
}

}  // namespace wb::dxf
