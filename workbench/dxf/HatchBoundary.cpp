#include "workbench/dxf/HatchBoundary.h"

#include <optional>

#include "workbench/dxf/FieldReader.h"
#include "workbench/dxf/RecordFields.h"

namespace wb::dxf {

namespace {

class BoundaryWalk {
public:
    BoundaryWalk(DocumentEdit& edit, const wb::db::Transform& t) : edit_(edit), doc_(edit.document()), t_(t) {}

    void tag(int code, TagIndex i) {
        switch (code) {
            case 91: phase_ = Phase::Boundary; return;
            case 92: polylineLoop_ = (integer(i) & 2) != 0; return;
            case 72: if (!polylineLoop_) edgeType_ = static_cast<int>(integer(i)); return;
            case 75: phase_ = Phase::Pattern; return;
            case 98: phase_ = Phase::Seeds; return;
            default: break;
        }
        if (phase_ == Phase::Header) return;
        if (phase_ == Phase::Pattern) return patternTag(code, i);
        if (code == 10 || code == 20) return pair(code, i, true);
        if (phase_ != Phase::Boundary || polylineLoop_) return;
        if (code == 11 || code == 21) return pair(code, i, edgeType_ != Ellipse);
        if (code == 12 || code == 22 || code == 13 || code == 23) return pair(code, i, false);
        if (code == 40 && edgeType_ == Arc) return setReal(i, real(i) * t_.scale());
        if ((code == 50 || code == 51) && edgeType_ == Arc) return setReal(i, turned(real(i)));
    }

private:
    enum class Phase { Header, Boundary, Pattern, Seeds };
    static constexpr int Arc = 2, Ellipse = 3;

    void patternTag(int code, TagIndex i) {
        if (code == 43 || code == 44) pair(code, i, true);
        else if (code == 45 || code == 46) pair(code, i, false);
        else if (code == 53) setReal(i, turned(real(i)));
        else if (code == 49) setReal(i, real(i) * t_.scale());
    }

    // Hatches follow no mirror, so an angle only turns (a move leaves its value as it was).
    double turned(double degrees) const { return degrees + degreesOfRadians(t_.rotation()); }
    double real(TagIndex i) const { return doc_.real(i).value_or(0.0); }
    std::int64_t integer(TagIndex i) const { return doc_.integer(i).value_or(0); }
    void setReal(TagIndex i, double v) {
        if (v != real(i)) edit_.setReal(i, v);
    }

    // An x tag (10 … 13, 43, 45) waits for its y (20 … 23, 44, 46); then both are placed together.
    void pair(int code, TagIndex i, bool position) {
        const bool isX = (code >= 10 && code <= 13) || code == 43 || code == 45;
        if (isX) {
            x_ = i;
            xCode_ = code;
            return;
        }
        if (!x_ || code != (xCode_ >= 43 ? xCode_ + 1 : xCode_ + 10)) return;
        const AcGePoint3d p(real(*x_), real(i), 0.0);
        const AcGePoint3d placed = position ? t_.point(p) : t_.vector(p);
        setReal(*x_, placed.x);
        setReal(i, placed.y);
        x_.reset();
    }

    DocumentEdit& edit_;
    const Document& doc_;
    const wb::db::Transform& t_;
    Phase phase_ = Phase::Header;
    bool polylineLoop_ = false;
    int edgeType_ = 0;
    std::optional<TagIndex> x_;
    int xCode_ = 0;
};

}  // namespace

void placeHatchBoundary(DocumentEdit& edit, std::size_t record, const wb::db::Transform& placement) {
    if (placement.isIdentity()) return;
    RecordFields fields(edit.document(), edit.document().record(record));
    fields.enter("AcDbHatch");
    BoundaryWalk walk(edit, placement);
    for (const auto& [code, tag] : fields.entries()) walk.tag(code, tag);
}

}  // namespace wb::dxf
