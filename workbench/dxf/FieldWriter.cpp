#include "workbench/dxf/FieldWriter.h"

#include "workbench/dxf/FieldReader.h"
#include "workbench/dxf/FieldSerializer.h"
#include "workbench/dxf/NumberFormat.h"
#include "workbench/dxf/RecordQuery.h"
#include "workbench/dxf/RepeatedGroups.h"

namespace wb::dxf {

double FieldWriter::fileReal(std::optional<TagIndex> tag, double fallback) const {
    return tag ? doc_.real(*tag).value_or(fallback) : fallback;
}

void FieldWriter::add(int code, std::string value) { add({NewTag{code, std::move(value)}}); }

void FieldWriter::add(const std::vector<NewTag>& tags) {
    edit_.insertBefore(endOfSubclass(doc_, fields_.record(), fields_.subclass()), tags);
}

void FieldWriter::text(int code, std::string& value, std::string_view fallback) {
    auto tag = fields_.find(code);
    std::string stored = tag ? codec_.decode(doc_.value(*tag)) : std::string(fallback);
    if (value == stored) return;
    if (tag)
        edit_.setValue(*tag, codec_.encode(value));
    else
        add(code, codec_.encode(value));
}

void FieldWriter::writeReal(int code, double value, double fallback, std::optional<TagIndex> tag,
                            std::optional<TagIndex> missingAt) {
    if (value == fileReal(tag, fallback)) return;
    if (tag)
        edit_.setReal(*tag, value);
    else if (missingAt)
        edit_.insertBefore(*missingAt, {NewTag{code, formatReal(value)}});
    else
        add(code, formatReal(value));
}

void FieldWriter::real(int code, double& value, double fallback) { writeReal(code, value, fallback, fields_.find(code)); }

void FieldWriter::angle(int code, double& radians) {
    auto tag = fields_.find(code);
    if (radians == radiansOfDegrees(fileReal(tag, 0.0))) return;
    double degrees = degreesOfRadians(radians);
    if (tag)
        edit_.setReal(*tag, degrees);
    else
        add(code, formatReal(degrees));
}

void FieldWriter::integer(int code, int& value, int fallback) {
    auto tag = fields_.find(code);
    int fileValue = tag ? static_cast<int>(doc_.integer(*tag).value_or(fallback)) : fallback;
    if (value == fileValue) return;
    if (tag)
        edit_.setInteger(*tag, value);
    else
        add(code, std::to_string(value));
}

void FieldWriter::point(int code, AcGePoint3d& value) {
    const double coordinates[3] = {value.x, value.y, value.z};
    for (int k = 0; k < 3; ++k) writeReal(code + 10 * k, coordinates[k], 0.0, fields_.find(code + 10 * k));
}

void FieldWriter::symbol(int code, SymbolKind kind, AcDbObjectId& id) {
    auto tag = fields_.find(code);
    AcDbObjectId fileId = tag ? names_.find(kind, codec_.decode(doc_.value(*tag))) : defaultSymbol(names_, kind);
    if (id == fileId || id.isNull()) return;
    std::string name = codec_.encode(names_.nameOf(id));
    if (tag)
        edit_.setValue(*tag, std::move(name));
    else
        add(code, std::move(name));
}

void FieldWriter::replaceRun(TagIndex first, TagIndex last, std::initializer_list<int> codes, int code,
                             const std::vector<NewTag>& tags) {
    if (!runHoldsOnly(fields_.entries(), first, last, codes)) {
        if (failure_.empty()) failure_ = "the number of its group " + std::to_string(code) + " values changed";
        return;
    }
    edit_.replaceTags(first, last + 1, tags);
}

void FieldWriter::points(int code, std::vector<AcGePoint3d>& values) {
    const auto groups = pointGroups(fields_.entries(), code);
    if (groups.size() == values.size()) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const PointGroup& g = groups[i];
            writeReal(code, values[i].x, 0.0, g.x);
            writeReal(code + 10, values[i].y, 0.0, g.y, g.last + 1);
            writeReal(code + 20, values[i].z, 0.0, g.z, (g.y ? *g.y : g.last) + 1);
        }
        return;
    }
    std::vector<NewTag> tags;
    FieldSerializer(codec_, names_, false, tags).points(code, values);
    if (groups.empty())
        add(tags);
    else
        replaceRun(groups.front().x, groups.back().last, {code, code + 10, code + 20}, code, tags);
}

void FieldWriter::reals(int code, std::vector<double>& values) {
    const auto tags = realTags(fields_.entries(), code);
    if (tags.size() == values.size()) {
        for (std::size_t i = 0; i < values.size(); ++i) writeReal(code, values[i], 0.0, tags[i]);
        return;
    }
    std::vector<NewTag> fresh;
    FieldSerializer(codec_, names_, false, fresh).reals(code, values);
    if (tags.empty())
        add(fresh);
    else
        replaceRun(tags.front(), tags.back(), {code}, code, fresh);
}

void FieldWriter::vertices(std::vector<wb::db::PolylineVertex>& values) {
    const auto groups = vertexGroups(fields_.entries());
    if (groups.size() == values.size()) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const VertexGroup& g = groups[i];
            const wb::db::PolylineVertex& v = values[i];
            writeReal(10, v.point.x, 0.0, g.x);
            writeReal(20, v.point.y, 0.0, g.y, g.x + 1);
            writeReal(40, v.startWidth, 0.0, g.startWidth, g.last + 1);
            writeReal(41, v.endWidth, 0.0, g.endWidth, g.last + 1);
            writeReal(42, v.bulge, 0.0, g.bulge, g.last + 1);
        }
        return;
    }
    std::vector<NewTag> tags;
    FieldSerializer(codec_, names_, false, tags).vertices(values);
    if (groups.empty())
        add(tags);
    else
        replaceRun(groups.front().x, groups.back().last, {10, 20, 40, 41, 42, 91}, 10, tags);
}

}  // namespace wb::dxf
