// An entity the database does not model (3DFACE, 3D polylines and meshes, VIEWPORT, proxies …):
// kept whole by the DXF layer; here only its class, DXF type name and the points that picking
// and extents need. Commands cannot transform it (`canTransform` says so).
#pragma once
#include <string>
#include <vector>

#include "host/dbmain.h"

namespace wb::db {

class ForeignEntity : public AcDbEntity {
public:
    explicit ForeignEntity(const std::string& dxfType);
    // Each foreign entity has the class of its type, so there is no one descriptor to test
    // against: tell foreign entities apart with dynamic_cast.
    static AcRxClass* desc() = delete;
    AcRxClass* isA() const override { return m_class; }
    AcDbObject* clone() const override;

    const std::string& dxfType() const { return m_dxfType; }
    // Points of the entity in its block's coordinates; circles and arcs add a radius.
    std::vector<AcGePoint3d>& points() { return m_points; }
    const std::vector<AcGePoint3d>& points() const { return m_points; }
    double radius = 0.0;
    // ARC: where it starts and ends, radians counter-clockwise from the X axis. Equal angles
    // (both unset) draw the whole circle.
    double startAngle = 0.0;
    double endAngle = 0.0;
    // LWPOLYLINE / POLYLINE: the bulge of the segment leaving each point (missing ones are
    // straight) and whether the last point joins the first.
    std::vector<double> bulges;
    bool closed = false;

    // The class of a DXF entity type: "LINE" → "AcDbLine", unknown types → "AcDbEntity"-derived
    // classes named after the type. Classes live for the process.
    static AcRxClass* classFor(const std::string& dxfType);

private:
    std::string m_dxfType;
    AcRxClass* m_class;
    std::vector<AcGePoint3d> m_points;
};

}  // namespace wb::db
