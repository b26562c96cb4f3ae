// A point in 3D: three contiguous doubles, usable wherever an ads_point is expected.
#pragma once
#include <type_traits>

class AcGePoint3d {
public:
    AcGePoint3d() = default;
    AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    // Compares exactly, without a tolerance: an x of 0.1 + 0.2 does not equal an x of 0.3.
    bool operator==(const AcGePoint3d& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const AcGePoint3d& o) const { return !(*this == o); }

    static const AcGePoint3d kOrigin;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline const AcGePoint3d AcGePoint3d::kOrigin{};

// Stops the build if a new member or a virtual function breaks the three-double layout that
// asDblArray relies on.
static_assert(std::is_standard_layout_v<AcGePoint3d> && sizeof(AcGePoint3d) == 3 * sizeof(double));

// Points into p itself, so it must not outlive p; asPnt3d copies instead.
inline double* asDblArray(AcGePoint3d& p) { return &p.x; }
inline const double* asDblArray(const AcGePoint3d& p) { return &p.x; }
inline AcGePoint3d asPnt3d(const double* p) { return AcGePoint3d(p[0], p[1], p[2]); }
