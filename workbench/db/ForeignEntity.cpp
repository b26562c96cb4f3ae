#include "workbench/db/ForeignEntity.h"

#include <map>
#include <memory>
#include <mutex>

namespace wb::db {
namespace {

// Host class names of the entity types the workbench draws or picks but does not model. Test
// drawings may still make kept copies of modelled types; those get the modelled class's name.
const std::map<std::string, std::string>& knownNames()
{
    static const std::map<std::string, std::string> names = {
        {"LINE", "AcDbLine"},         {"CIRCLE", "AcDbCircle"},       {"ARC", "AcDbArc"},
        {"POINT", "AcDbPoint"},       {"LWPOLYLINE", "AcDbPolyline"}, {"POLYLINE", "AcDb3dPolyline"},
        {"VERTEX", "AcDb3dPolylineVertex"}, {"SEQEND", "AcDbSequenceEnd"}, {"SOLID", "AcDbSolid"},
        {"VIEWPORT", "AcDbViewport"}, {"3DFACE", "AcDbFace"},         {"XLINE", "AcDbXline"},
        {"RAY", "AcDbRay"},           {"MULTILEADER", "AcDbMLeader"}, {"ACAD_TABLE", "AcDbTable"},
        {"IMAGE", "AcDbRasterImage"}, {"SHAPE", "AcDbShape"},         {"TOLERANCE", "AcDbFcf"},
        {"MLINE", "AcDbMline"},       {"WIPEOUT", "AcDbWipeout"},     {"3DSOLID", "AcDb3dSolid"},
        {"REGION", "AcDbRegion"},     {"BODY", "AcDbBody"},           {"OLE2FRAME", "AcDbOle2Frame"},
    };
    return names;
}

}  // namespace

ForeignEntity::ForeignEntity(const std::string& dxfType) : m_dxfType(dxfType), m_class(classFor(dxfType)) {}

AcDbObject* ForeignEntity::clone() const { return new ForeignEntity(*this); }

AcRxClass* ForeignEntity::classFor(const std::string& dxfType)
{
    static std::map<std::string, std::unique_ptr<std::string>> names;
    static std::map<std::string, std::unique_ptr<AcRxClass>> classes;
    static std::mutex making;  // entities of kept types are read on several threads
    const std::lock_guard<std::mutex> lock(making);
    auto found = classes.find(dxfType);
    if (found != classes.end())
        return found->second.get();
    const auto known = knownNames().find(dxfType);
    auto& name = names[dxfType];
    auto& dxf = names["\x01" + dxfType];
    name = std::make_unique<std::string>(known != knownNames().end() ? known->second : "AcDb" + dxfType);
    dxf = std::make_unique<std::string>(dxfType);
    auto cls = std::make_unique<AcRxClass>(name->c_str(), AcDbEntity::desc(), dxf->c_str());
    return (classes[dxfType] = std::move(cls)).get();
}

}  // namespace wb::db
