#pragma once
// Text styles and blocks of a database by name, for the group codes that name them.
#include <string>
#include <unordered_map>

#include "workbench/db/DatabaseImpl.h"
#include "workbench/dxf/FieldVisitor.h"

namespace wb::dxf {

class SymbolIndex : public SymbolNames {
public:
    explicit SymbolIndex(const wb::db::DatabaseImpl& db);
    void add(SymbolKind kind, const std::string& utf8Name, AcDbObjectId id);

    AcDbObjectId find(SymbolKind kind, const std::string& utf8Name) const override;
    std::string nameOf(AcDbObjectId id) const override;

private:
    static std::string key(SymbolKind kind, const std::string& utf8Name);
    const wb::db::DatabaseImpl& db_;
    std::unordered_map<std::string, AcDbObjectId> byName_;
};

}  // namespace wb::dxf
