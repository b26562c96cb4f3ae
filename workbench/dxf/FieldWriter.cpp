#include "workbench/dxf/FieldWriter.h"

#include "workbench/dxf/FieldReader.h"
#include "workbench/dxf/NumberFormat.h"
#include "workbench/dxf/RecordQuery.h"

namespace wb::dxf {

std::optional<TagIndex> FieldWriter::find(int code) const { return findTag(doc_, record_, code, subclass_); }

void FieldWriter::add(int code, std::string value) {
    edit_.insertBefore(endOfSubclass(doc_, record_, subclass_), {NewTag{code, std::move(value)}});
}

void FieldWriter::text(int code, std::string& value, std::string_view fallback) {
    auto tag = find(code);
    std::string stored = tag ? codec_.decode(doc_.value(*tag)) : std::string(fallback);
    if (value == stored) return;
    if (tag)
        edit_.setValue(*tag, codec_.encode(value));
    else
        add(code, codec_.encode(value));
}

void FieldWriter::writeReal(int code, double value, double fileValue, std::optional<TagIndex> tag) {
    if (value == fileValue) return;
    if (tag)
        edit_.setReal(*tag, value);
    else
        add(code, formatReal(value));
}

void FieldWriter::real(int code, double& value, double fallback) {
    auto tag = find(code);
    double fileValue = tag ? doc_.real(*tag).value_or(fallback) : fallback;
    writeReal(code, value, fileValue, tag);
}

void FieldWriter::angle(int code, double& radians) {
    auto tag = find(code);
    double fileValue = radiansOfDegrees(tag ? doc_.real(*tag).value_or(0.0) : 0.0);
    if (radians == fileValue) return;
    double degrees = degreesOfRadians(radians);
    if (tag)
        edit_.setReal(*tag, degrees);
    else
        add(code, formatReal(degrees));
}

void FieldWriter::integer(int code, int& value, int fallback) {
    auto tag = find(code);
    int fileValue = tag ? static_cast<int>(doc_.integer(*tag).value_or(fallback)) : fallback;
    if (value == fileValue) return;
    if (tag)
        edit_.setInteger(*tag, value);
    else
        add(code, std::to_string(value));
}

void FieldWriter::point(int code, AcGePoint3d& value) {
    const double coordinates[3] = {value.x, value.y, value.z};
    for (int k = 0; k < 3; ++k) {
        auto tag = find(code + 10 * k);
        double fileValue = tag ? doc_.real(*tag).value_or(0.0) : 0.0;
        writeReal(code + 10 * k, coordinates[k], fileValue, tag);
    }
}

void FieldWriter::symbol(int code, SymbolKind kind, AcDbObjectId& id) {
    auto tag = find(code);
    AcDbObjectId fileId = tag ? names_.find(kind, codec_.decode(doc_.value(*tag))) : defaultSymbol(names_, kind);
    if (id == fileId || id.isNull()) return;
    std::string name = codec_.encode(names_.nameOf(id));
    if (tag)
        edit_.setValue(*tag, std::move(name));
    else
        add(code, std::move(name));
}

}  // namespace wb::dxf
