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

void FieldSerializer::points(int code, std::vector<AcGePoint3d>& values) {
    for (AcGePoint3d& p : values) point(code, p);
}

void FieldSerializer::reals(int code, std::vector<double>& values) {
    for (double& v : values) real(code, v, 0.0);
}

void FieldSerializer::vertices(std::vector<wb::db::PolylineVertex>& values) {
    for (const wb::db::PolylineVertex& v : values) {
        out_.push_back({10, formatReal(v.point.x)});
        out_.push_back({20, formatReal(v.point.y)});
        if (v.startWidth != 0.0 || v.endWidth != 0.0) {
            out_.push_back({40, formatReal(v.startWidth)});
            out_.push_back({41, formatReal(v.endWidth)});
        }
        if (v.bulge != 0.0) out_.push_back({42, formatReal(v.bulge)});
    }
}

void FieldSerializer::symbol(int code, SymbolKind, AcDbObjectId& id) {
    if (!id.isNull()) out_.push_back({code, codec_.encode(names_.nameOf(id))});
}

}  // namespace wb::dxf
