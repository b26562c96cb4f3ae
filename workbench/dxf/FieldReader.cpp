#include "workbench/dxf/FieldReader.h"

#include <numbers>

#include "workbench/dxf/RepeatedGroups.h"

namespace wb::dxf {

double radiansOfDegrees(double degrees) { return degrees * (std::numbers::pi / 180.0); }
double degreesOfRadians(double radians) { return radians * (180.0 / std::numbers::pi); }

double FieldReader::realAt(std::optional<TagIndex> tag, double fallback) const {
    return tag ? doc_.real(*tag).value_or(fallback) : fallback;
}

void FieldReader::text(int code, std::string& value, std::string_view fallback) {
    auto tag = fields_.find(code);
    value = tag ? codec_.decode(doc_.value(*tag)) : std::string(fallback);
}

void FieldReader::real(int code, double& value, double fallback) { value = realAt(fields_.find(code), fallback); }

void FieldReader::angle(int code, double& radians) { radians = radiansOfDegrees(realAt(fields_.find(code), 0.0)); }

void FieldReader::integer(int code, int& value, int fallback) {
    auto tag = fields_.find(code);
    value = tag ? static_cast<int>(doc_.integer(*tag).value_or(fallback)) : fallback;
}

void FieldReader::point(int code, AcGePoint3d& value) {
    value = AcGePoint3d(realAt(fields_.find(code), 0.0), realAt(fields_.find(code + 10), 0.0),
                        realAt(fields_.find(code + 20), 0.0));
}

void FieldReader::symbol(int code, SymbolKind kind, AcDbObjectId& id) {
    if (auto tag = fields_.find(code))
        id = names_.find(kind, codec_.decode(doc_.value(*tag)));
    else
        id = defaultSymbol(names_, kind);
}

void FieldReader::points(int code, std::vector<AcGePoint3d>& values) {
    values.clear();
    for (const PointGroup& g : pointGroups(fields_.entries(), code))
        values.emplace_back(realAt(g.x, 0.0), realAt(g.y, 0.0), realAt(g.z, 0.0));
}

void FieldReader::reals(int code, std::vector<double>& values) {
    values.clear();
    for (TagIndex tag : realTags(fields_.entries(), code)) values.push_back(realAt(tag, 0.0));
}

void FieldReader::vertices(std::vector<wb::db::PolylineVertex>& values) {
    values.clear();
    for (const VertexGroup& g : vertexGroups(fields_.entries())) {
        wb::db::PolylineVertex v;
        v.point = {realAt(g.x, 0.0), realAt(g.y, 0.0), 0.0};
        v.startWidth = realAt(g.startWidth, 0.0);
        v.endWidth = realAt(g.endWidth, 0.0);
        v.bulge = realAt(g.bulge, 0.0);
        values.push_back(v);
    }
}

}  // namespace wb::dxf
