// The base of the entity classes the workbench models beyond the host's text classes: each
// keeps its geometry as plain fields (`raw()` for readers filling a new object, the setters for
// everyone else) and knows how to carry it through a placement.
#pragma once
#include "host/dbmain.h"
#include "workbench/db/Transform.h"

namespace wb::db {

class ModelledEntity : public AcDbEntity {
public:
    // Whether the entity can follow `t` as itself (a circle cannot be stretched into an ellipse).
    virtual bool canTransform(const Transform& t) const { return t.isSimilarity(); }
    // Refuses with eNotApplicable what canTransform refuses, with eNotOpenForWrite as setters do.
    Acad::ErrorStatus transformBy(const Transform& t);

protected:
    virtual void applyTransform(const Transform& t) = 0;

    // A setter's body: refuses an invalid value (eInvalidInput) or an object not open for write,
    // records the state for undo, then assigns.
    template <typename Assign>
    Acad::ErrorStatus change(bool valid, Assign assign)
    {
        if (!valid)
            return Acad::eInvalidInput;
        if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk)
            return es;
        assign();
        return Acad::eOk;
    }
};

inline bool isFinitePoint(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace wb::db
