#pragma once
// Reads the modelled properties of one record into a database object; a property whose tag is
// absent keeps the DXF default.
#include "workbench/dxf/Document.h"
#include "workbench/dxf/FieldVisitor.h"
#include "workbench/dxf/TextCodec.h"

namespace wb::dxf {

class FieldReader : public FieldVisitor {
public:
    FieldReader(const Document& doc, const TextCodec& codec, const SymbolNames& names, std::size_t record)
        : doc_(doc), codec_(codec), names_(names), record_(doc.record(record)) {}

    void subclass(std::string_view name) override { subclass_ = name; }
    void text(int code, std::string& value, std::string_view fallback) override;
    void real(int code, double& value, double fallback) override;
    void angle(int code, double& radians) override;
    void integer(int code, int& value, int fallback) override;
    void point(int code, AcGePoint3d& value) override;
    void symbol(int code, SymbolKind kind, AcDbObjectId& id) override;

private:
    std::optional<TagIndex> find(int code) const;
    double realAt(int code, double fallback) const;

    const Document& doc_;
    const TextCodec& codec_;
    const SymbolNames& names_;
    Record record_;
    std::string_view subclass_;
};

// The same conversions the reader applies, for the writer to compare like with like.
double radiansOfDegrees(double degrees);
double degreesOfRadians(double radians);

}  // namespace wb::dxf
