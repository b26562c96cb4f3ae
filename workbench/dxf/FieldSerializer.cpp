#include "workbench/dxf/FieldSerializer.h"

#include "workbench/dxf/FieldReader.h"
#include "workbench/dxf/NumberFormat.h"

namespace wb::dxf {

void FieldSerializer::subclass(std::string_view name) {
    // TEXT names AcDbText twice: once for its data, once before the vertical alignment.
    if (markers_ && (name != current_ || name == "AcDbText")) out_.push_back({100, std::string(name)});
    current_ = name;
}

void FieldSerializer::text(int code, std::string& value, std::string_view) { out_.push_back({code, codec_.encode(value)}); }

void FieldSerializer::real(int code, double& value, double) { out_.push_back({code, formatReal(value)}); }

void FieldSerializer::angle(int code, double& radians) {
    out_.push_back({code, formatReal(degreesOfRadians(radians))});
}

void FieldSerializer::integer(int code, int& value, int) { out_.push_back({code, std::to_string(value)}); }

void FieldSerializer::point(int code, AcGePoint3d& value) {
    out_.push_back({code, formatReal(value.x)});
    out_.push_back({code + 10, formatReal(value.y)});
    out_.push_back({code + 20, formatReal(value.z)});
}

void FieldSerializer::symbol(int code, SymbolKind, AcDbObjectId& id) {
    if (!id.isNull()) out_.push_back({code, codec_.encode(names_.nameOf(id))});
}

}  // namespace wb::dxf
