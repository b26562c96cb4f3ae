#include "workbench/dxf/FieldReader.h"

#include <numbers>

#include "workbench/dxf/RecordQuery.h"

namespace wb::dxf {

double radiansOfDegrees(double degrees) { return degrees * (std::numbers::pi / 180.0); }
double degreesOfRadians(double radians) { return radians * (180.0 / std::numbers::pi); }

std::optional<TagIndex> FieldReader::find(int code) const { return findTag(doc_, record_, code, subclass_); }

double FieldReader::realAt(int code, double fallback) const {
    auto tag = find(code);
    return tag ? doc_.real(*tag).value_or(fallback) : fallback;
}

void FieldReader::text(int code, std::string& value, std::string_view fallback) {
    auto tag = find(code);
    value = tag ? codec_.decode(doc_.value(*tag)) : std::string(fallback);
}

void FieldReader::real(int code, double& value, double fallback) { value = realAt(code, fallback); }

void FieldReader::angle(int code, double& radians) { radians = radiansOfDegrees(realAt(code, 0.0)); }

void FieldReader::integer(int code, int& value, int fallback) {
    auto tag = find(code);
    value = tag ? static_cast<int>(doc_.integer(*tag).value_or(fallback)) : fallback;
}

void FieldReader::point(int code, AcGePoint3d& value) {
    value = AcGePoint3d(realAt(code, 0.0), realAt(code + 10, 0.0), realAt(code + 20, 0.0));
}

void FieldReader::symbol(int code, SymbolKind kind, AcDbObjectId& id) {
    if (auto tag = find(code))
        id = names_.find(kind, codec_.decode(doc_.value(*tag)));
    else
        id = defaultSymbol(names_, kind);
}

}  // namespace wb::dxf
