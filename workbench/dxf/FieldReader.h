#pragma once
// Reads the modelled properties of one record into a database object; a property whose tag is
// absent keeps the DXF default.
#include "workbench/dxf/Document.h"
#include "workbench/dxf/FieldVisitor.h"
#include "workbench/dxf/RecordFields.h"
#include "workbench/dxf/TextCodec.h"

namespace wb::dxf {

class FieldReader : public FieldVisitor {
public:
    FieldReader(const Document& doc, const TextCodec& codec, const SymbolNames& names, std::size_t record)
        : doc_(doc), codec_(codec), names_(names), own_(doc, doc.record(record)), fields_(own_) {}
    // Indexes the record into `scratch`, whose lists a loader reuses from record to record.
    FieldReader(const Document& doc, const TextCodec& codec, const SymbolNames& names, std::size_t record,
                RecordFields& scratch)
        : doc_(doc), codec_(codec), names_(names), fields_(scratch) {
        scratch.index(doc, doc.record(record));
    }

    void subclass(std::string_view name) override { fields_.enter(name); }
    void text(int code, std::string& value, std::string_view fallback) override;
    void real(int code, double& value, double fallback) override;
    void angle(int code, double& radians) override;
    void integer(int code, int& value, int fallback) override;
    void point(int code, AcGePoint3d& value) override;
    void symbol(int code, SymbolKind kind, AcDbObjectId& id) override;
    void points(int code, std::vector<AcGePoint3d>& values) override;
    void reals(int code, std::vector<double>& values) override;
    void vertices(std::vector<wb::db::PolylineVertex>& values) override;

private:
    double realAt(std::optional<TagIndex> tag, double fallback) const;

    const Document& doc_;
    const TextCodec& codec_;
    const SymbolNames& names_;
    RecordFields own_;
    RecordFields& fields_;
};

// The same conversions the reader applies, for the writer to compare like with like.
double radiansOfDegrees(double degrees);
double degreesOfRadians(double radians);

}  // namespace wb::dxf
