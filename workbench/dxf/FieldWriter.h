#pragma once
// Compares a database object with the record it was read from and rewrites, in place, only the
// values that differ from what the record's tags encode; a property whose tag is absent and
// whose value left the DXF default gets its tag added at the end of its subclass.
#include "workbench/dxf/DocumentEdit.h"
#include "workbench/dxf/FieldVisitor.h"
#include "workbench/dxf/TextCodec.h"

namespace wb::dxf {

class FieldWriter : public FieldVisitor {
public:
    FieldWriter(DocumentEdit& edit, const TextCodec& codec, const SymbolNames& names, std::size_t record)
        : edit_(edit), doc_(edit.document()), codec_(codec), names_(names), record_(doc_.record(record)) {}

    void subclass(std::string_view name) override { subclass_ = name; }
    void text(int code, std::string& value, std::string_view fallback) override;
    void real(int code, double& value, double fallback) override;
    void angle(int code, double& radians) override;
    void integer(int code, int& value, int fallback) override;
    void point(int code, AcGePoint3d& value) override;
    void symbol(int code, SymbolKind kind, AcDbObjectId& id) override;

private:
    std::optional<TagIndex> find(int code) const;
    void writeReal(int code, double value, double fileValue, std::optional<TagIndex> tag);
    void add(int code, std::string value);

    DocumentEdit& edit_;
    const Document& doc_;
    const TextCodec& codec_;
    const SymbolNames& names_;
    Record record_;
    std::string_view subclass_;
};

}  // namespace wb::dxf
