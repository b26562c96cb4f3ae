#pragma once
// The properties the database models, described once per object type and walked in DXF order by
// three visitors: reading a record into the object, comparing the object with its record to
// rewrite what changed, and writing a new object's tags.
#include <string>
#include <string_view>
#include <vector>

#include "host/dbid.h"
#include "host/gept3d.h"
#include "workbench/db/Entities.h"

namespace wb::dxf {

enum class SymbolKind { TextStyle, Block };

// Names of table records, both ways, for the group codes that refer to them by name (7, 2).
class SymbolNames {
public:
    virtual ~SymbolNames() = default;
    virtual AcDbObjectId find(SymbolKind kind, const std::string& utf8Name) const = 0;
    virtual std::string nameOf(AcDbObjectId id) const = 0;
};

// What an absent name group means: a text without group 7 is in the style STANDARD.
inline AcDbObjectId defaultSymbol(const SymbolNames& names, SymbolKind kind)
{
    return kind == SymbolKind::TextStyle ? names.find(kind, "Standard") : AcDbObjectId::kNull;
}

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    // The subclass (100 marker) the following fields belong to.
    virtual void subclass(std::string_view name) = 0;
    virtual void text(int code, std::string& value, std::string_view fallback) = 0;
    virtual void real(int code, double& value, double fallback) = 0;
    // Radians in the database, degrees in the file.
    virtual void angle(int code, double& radians) = 0;
    virtual void integer(int code, int& value, int fallback) = 0;
    virtual void point(int code, AcGePoint3d& value) = 0;
    virtual void symbol(int code, SymbolKind kind, AcDbObjectId& id) = 0;
    // Repeated groups, in file order: every `code` point (with its code+10 / code+20 partners),
    // every `code` real, and the vertices of a lightweight polyline (10 20 [40 41 42] each).
    virtual void points(int code, std::vector<AcGePoint3d>& values) = 0;
    virtual void reals(int code, std::vector<double>& values) = 0;
    virtual void vertices(std::vector<wb::db::PolylineVertex>& values) = 0;
};

}  // namespace wb::dxf
