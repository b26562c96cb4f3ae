#pragma once
// Compares a database object with the record it was read from and rewrites, in place, only the
// values that differ from what the record's tags encode; a property whose tag is absent and
// whose value left the DXF default gets its tag added at the end of its subclass. A repeated
// group whose length changed replaces its run of tags, when the run holds nothing else.
#include "workbench/dxf/DocumentEdit.h"
#include "workbench/dxf/FieldVisitor.h"
#include "workbench/dxf/RecordFields.h"
#include "workbench/dxf/TextCodec.h"

namespace wb::dxf {

class FieldWriter : public FieldVisitor {
public:
    FieldWriter(DocumentEdit& edit, const TextCodec& codec, const SymbolNames& names, std::size_t record)
        : edit_(edit), doc_(edit.document()), codec_(codec), names_(names), own_(doc_, doc_.record(record)), fields_(own_) {}
    // Indexes the record into `scratch`, whose lists a saver reuses from record to record.
    FieldWriter(DocumentEdit& edit, const TextCodec& codec, const SymbolNames& names, std::size_t record,
                RecordFields& scratch)
        : edit_(edit), doc_(edit.document()), codec_(codec), names_(names), fields_(scratch) {
        scratch.index(doc_, doc_.record(record));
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

    // What could not be rewritten (empty when everything was): the save is refused with it.
    const std::string& failure() const { return failure_; }

private:
    double fileReal(std::optional<TagIndex> tag, double fallback) const;
    // Rewrites a real that differs; a missing tag goes before `missingAt` (the subclass's end
    // when unset).
    void writeReal(int code, double value, double fallback, std::optional<TagIndex> tag,
                   std::optional<TagIndex> missingAt = std::nullopt);
    void add(int code, std::string value);
    void add(const std::vector<NewTag>& tags);
    void replaceRun(TagIndex first, TagIndex last, std::initializer_list<int> codes, int code,
                    const std::vector<NewTag>& tags);

    DocumentEdit& edit_;
    const Document& doc_;
    const TextCodec& codec_;
    const SymbolNames& names_;
    RecordFields own_;
    RecordFields& fields_;
    std::string failure_;
};

}  // namespace wb::dxf
