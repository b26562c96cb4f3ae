#pragma once
// Writes the modelled properties of a new object as tags, with the subclass markers the file's
// version expects (none for R12).
#include <vector>

#include "workbench/dxf/FieldVisitor.h"
#include "workbench/dxf/TagWriter.h"
#include "workbench/dxf/TextCodec.h"

namespace wb::dxf {

class FieldSerializer : public FieldVisitor {
public:
    FieldSerializer(const TextCodec& codec, const SymbolNames& names, bool subclassMarkers, std::vector<NewTag>& out)
        : codec_(codec), names_(names), markers_(subclassMarkers), out_(out) {}

    void subclass(std::string_view name) override;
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
    const TextCodec& codec_;
    const SymbolNames& names_;
    bool markers_;
    std::vector<NewTag>& out_;
    std::string current_;
};

}  // namespace wb::dxf
