// The geometric entities the workbench models: lines, circles and arcs, ellipses, splines,
// lightweight and 2D polylines, points, solids and traces, hatches and leaders. Angles are
// radians counter-clockwise from the X axis; points are in the coordinates of the owning block.
#pragma once
#include <string>
#include <vector>

#include "workbench/db/ModelledEntity.h"

// Host classes of curves: what LINE, ARC, … and polylines have in common for the class tree.
class AcDbCurve : public wb::db::ModelledEntity {
public:
    ZENDRY_RX_DECLARE_MEMBERS(AcDbCurve)
};

class AcDbLine : public AcDbCurve {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbLine)
    struct Fields {
        AcGePoint3d start, end;
    };
    AcDbLine() = default;
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_f{start, end} {}

    AcGePoint3d startPoint() const { return m_f.start; }
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& p);
    AcGePoint3d endPoint() const { return m_f.end; }
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& p);

    Fields& raw() { return m_f; }

protected:
    void applyTransform(const wb::db::Transform& t) override;

private:
    Fields m_f;
};

class AcDbCircle : public AcDbCurve {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbCircle)
    struct Fields {
        AcGePoint3d center;
        double radius = 0.0;
    };
    AcDbCircle() = default;
    AcDbCircle(const AcGePoint3d& center, double radius) : m_f{center, radius} {}

    AcGePoint3d center() const { return m_f.center; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& p);
    double radius() const { return m_f.radius; }
    Acad::ErrorStatus setRadius(double r);

    Fields& raw() { return m_f; }

protected:
    void applyTransform(const wb::db::Transform& t) override;

private:
    Fields m_f;
};

class AcDbArc : public AcDbCurve {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbArc)
    struct Fields {
        AcGePoint3d center;
        double radius = 0.0;
        double startAngle = 0.0;
        double endAngle = 0.0;
    };
    AcDbArc() = default;
    AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
        : m_f{center, radius, startAngle, endAngle} {}

    AcGePoint3d center() const { return m_f.center; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& p);
    double radius() const { return m_f.radius; }
    Acad::ErrorStatus setRadius(double r);
    // The arc runs counter-clockwise from the start angle to the end angle.
    double startAngle() const { return m_f.startAngle; }
    Acad::ErrorStatus setStartAngle(double a);
    double endAngle() const { return m_f.endAngle; }
    Acad::ErrorStatus setEndAngle(double a);

    Fields& raw() { return m_f; }

protected:
    void applyTransform(const wb::db::Transform& t) override;

private:
    Fields m_f;
};

class AcDbEllipse : public AcDbCurve {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbEllipse)
    struct Fields {
        AcGePoint3d center;
        AcGePoint3d majorAxis;  // from the centre to the end of the major axis
        double radiusRatio = 1.0;
        double startParam = 0.0;
        double endParam = 6.283185307179586;
    };

    AcGePoint3d center() const { return m_f.center; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& p);
    AcGePoint3d majorAxis() const { return m_f.majorAxis; }
    double radiusRatio() const { return m_f.radiusRatio; }
    // Parameters, not angles: the point at t is centre + major·cos t + minor·sin t.
    double startParam() const { return m_f.startParam; }
    double endParam() const { return m_f.endParam; }
    Acad::ErrorStatus set(const AcGePoint3d& center, const AcGePoint3d& majorAxis, double radiusRatio,
                          double startParam, double endParam);

    Fields& raw() { return m_f; }

protected:
    void applyTransform(const wb::db::Transform& t) override;

private:
    Fields m_f;
};

class AcDbSpline : public AcDbCurve {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbSpline)
    struct Fields {
        int flags = 0;  // closed 1, periodic 2, rational 4, planar 8
        int degree = 3;
        std::vector<double> knots;
        std::vector<double> weights;  // empty unless rational
        std::vector<AcGePoint3d> controlPoints;
        std::vector<AcGePoint3d> fitPoints;
        AcGePoint3d startTangent, endTangent;  // zero when not given
    };

    int degree() const { return m_f.degree; }
    int flags() const { return m_f.flags; }
    const std::vector<double>& knots() const { return m_f.knots; }
    const std::vector<double>& weights() const { return m_f.weights; }
    const std::vector<AcGePoint3d>& controlPoints() const { return m_f.controlPoints; }
    const std::vector<AcGePoint3d>& fitPoints() const { return m_f.fitPoints; }
    Acad::ErrorStatus setControlPoint(std::size_t i, const AcGePoint3d& p);
    Acad::ErrorStatus setFitPoint(std::size_t i, const AcGePoint3d& p);

    Fields& raw() { return m_f; }

protected:
    void applyTransform(const wb::db::Transform& t) override;

private:
    Fields m_f;
};

namespace wb::db {

// A vertex of a polyline: the bulge is the tangent of a quarter of the included angle of the
// segment that leaves it (0 straight, positive counter-clockwise).
struct PolylineVertex {
    AcGePoint3d point;
    double startWidth = 0.0;
    double endWidth = 0.0;
    double bulge = 0.0;
    int flags = 0;  // 2D polylines' VERTEX flags
    bool operator==(const PolylineVertex&) const = default;
};

}  // namespace wb::db

// LWPOLYLINE: vertices in the plane of its elevation.
class AcDbPolyline : public AcDbCurve {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbPolyline)
    struct Fields {
        int flags = 0;  // closed 1, linetype generation 128
        double constantWidth = 0.0;
        double elevation = 0.0;
        std::vector<wb::db::PolylineVertex> vertices;  // z unused: the elevation holds it
    };

    const std::vector<wb::db::PolylineVertex>& vertices() const { return m_f.vertices; }
    Acad::ErrorStatus setVertices(std::vector<wb::db::PolylineVertex> vertices);
    bool isClosed() const { return (m_f.flags & 1) != 0; }
    Acad::ErrorStatus setClosed(bool closed);
    double elevation() const { return m_f.elevation; }
    double constantWidth() const { return m_f.constantWidth; }

    Fields& raw() { return m_f; }

protected:
    void applyTransform(const wb::db::Transform& t) override;

private:
    Fields m_f;
};

// POLYLINE with VERTEX records, flat (3D polylines and meshes stay as read).
class AcDb2dPolyline : public AcDbCurve {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDb2dPolyline)
    struct Fields {
        int flags = 0;  // closed 1, curve-fit 2, spline-fit 4, linetype generation 128
        AcGePoint3d elevation;  // the DXF 10 point: its z is the elevation
        double startWidth = 0.0, endWidth = 0.0;
        std::vector<wb::db::PolylineVertex> vertices;
    };

    const std::vector<wb::db::PolylineVertex>& vertices() const { return m_f.vertices; }
    // Moves vertices; their number stays (a polyline's VERTEX records are kept one for one).
    Acad::ErrorStatus setVertexPoint(std::size_t i, const AcGePoint3d& p);
    bool isClosed() const { return (m_f.flags & 1) != 0; }
    Acad::ErrorStatus setClosed(bool closed);
    // The widths of vertices that state none.
    double defaultStartWidth() const { return m_f.startWidth; }
    double defaultEndWidth() const { return m_f.endWidth; }

    Fields& raw() { return m_f; }

protected:
    void applyTransform(const wb::db::Transform& t) override;

private:
    Fields m_f;
};

class AcDbPoint : public wb::db::ModelledEntity {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbPoint)
    struct Fields {
        AcGePoint3d position;
    };
    AcDbPoint() = default;
    explicit AcDbPoint(const AcGePoint3d& p) : m_f{p} {}

    AcGePoint3d position() const { return m_f.position; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& p);

    Fields& raw() { return m_f; }

    // Any placement moves a point.
    bool canTransform(const wb::db::Transform&) const override { return true; }

protected:
    void applyTransform(const wb::db::Transform& t) override;

private:
    Fields m_f;
};

// SOLID and TRACE: four corners in the file's order (the outline goes 1 2 4 3).
class AcDbTrace : public wb::db::ModelledEntity {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbTrace)
    struct Fields {
        AcGePoint3d corners[4];
    };

    AcGePoint3d pointAt(int i) const { return m_f.corners[i & 3]; }
    Acad::ErrorStatus setPointAt(int i, const AcGePoint3d& p);

    Fields& raw() { return m_f; }

    bool canTransform(const wb::db::Transform&) const override { return true; }

protected:
    void applyTransform(const wb::db::Transform& t) override;

private:
    Fields m_f;
};

class AcDbSolid : public AcDbTrace {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbSolid)
};

// LEADER: its vertices, and the directions that place its annotation.
class AcDbLeader : public AcDbCurve {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbLeader)
    struct Fields {
        std::vector<AcGePoint3d> vertices;
        AcGePoint3d horizontalDirection{1.0, 0.0, 0.0};  // DXF 211
        AcGePoint3d blockOffset;                         // DXF 212
        AcGePoint3d annotationOffset;                    // DXF 213
    };

    const std::vector<AcGePoint3d>& vertices() const { return m_f.vertices; }
    Acad::ErrorStatus setVertexAt(std::size_t i, const AcGePoint3d& p);

    Fields& raw() { return m_f; }

protected:
    void applyTransform(const wb::db::Transform& t) override;

private:
    Fields m_f;
};

// HATCH: the pattern is modelled, the boundary is kept as the file has it and follows the
// placement the hatch has been given since it was read (`placement`), applied on saving.
class AcDbHatch : public wb::db::ModelledEntity {
public:
    ZENDRY_DB_DECLARE_MEMBERS(AcDbHatch)
    struct Fields {
        std::string patternName;  // UTF-8
        bool solidFill = false;
        double patternAngle = 0.0;
        double patternScale = 1.0;
        wb::db::Transform placement;
        // The boundary's points as read, placed: what picking and extents see.
        std::vector<AcGePoint3d> outline;
    };

    std::string patternName() const { return m_f.patternName; }
    bool isSolidFill() const { return m_f.solidFill; }
    double patternAngle() const { return m_f.patternAngle; }
    double patternScale() const { return m_f.patternScale; }
    const wb::db::Transform& placement() const { return m_f.placement; }
    const std::vector<AcGePoint3d>& outline() const { return m_f.outline; }

    Fields& raw() { return m_f; }

    // The pattern follows moves, turns and uniform scales; a mirrored pattern is not kept.
    bool canTransform(const wb::db::Transform& t) const override { return t.isSimilarity() && !t.mirrors(); }

protected:
    void applyTransform(const wb::db::Transform& t) override;

private:
    Fields m_f;
};
