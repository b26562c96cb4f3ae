#include "workbench/dxf/SymbolIndex.h"

#include <cctype>

#include "host/dbsymtb.h"
#include "workbench/db/Access.h"

namespace wb::dxf {

SymbolIndex::SymbolIndex(const wb::db::DatabaseImpl& db) : db_(db) {
    for (AcDbObjectId table : {db.blockTable(), db.textStyleTable()}) {
        SymbolKind kind = table == db.blockTable() ? SymbolKind::Block : SymbolKind::TextStyle;
        for (AcDbObjectId id : db.recordsOf(table))
            if (!db.isErased(id))
                if (const auto* r = static_cast<const AcDbSymbolTableRecord*>(db.peek(id)))
                    add(kind, wb::db::Access::name(*r), id);
    }
}

// Table names compare without regard to ASCII case, as CAD programs do.
std::string SymbolIndex::key(SymbolKind kind, const std::string& utf8Name) {
    std::string k(1, kind == SymbolKind::Block ? 'B' : 'S');
    for (char c : utf8Name) k += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k;
}

void SymbolIndex::add(SymbolKind kind, const std::string& utf8Name, AcDbObjectId id) {
    byName_.emplace(key(kind, utf8Name), id);
}

AcDbObjectId SymbolIndex::find(SymbolKind kind, const std::string& utf8Name) const {
    auto it = byName_.find(key(kind, utf8Name));
    return it == byName_.end() ? AcDbObjectId::kNull : it->second;
}

std::string SymbolIndex::nameOf(AcDbObjectId id) const {
    const auto* r = static_cast<const AcDbSymbolTableRecord*>(db_.peek(id));
    return r ? wb::db::Access::name(*r) : std::string();
}

}  // namespace wb::dxf
