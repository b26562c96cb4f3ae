// Point and entity prompts. Points are typed in the current UCS (only its origin moves it, in
// model space). A point prompt with a base point honours ORTHOMODE: the point is brought onto
// the axis through the base point that it lies closer to. Entity prompts pick with the pick box
// (PICKBOX pixels of the current view) at the typed point. Enter gives RTNONE at a point prompt;
// at an entity prompt RTERROR with ERRNO 52, and a pick that finds nothing RTERROR with ERRNO 7.
// Escape gives RTCAN. Input that is not a point is explained and asked again.
#pragma once
#include <optional>
#include <string>

#include "host/dbid.h"
#include "host/gept3d.h"
#include "workbench/editor/Picking.h"

namespace wb::editor {

class Host;

constexpr int ERRNO_NOTHING_PICKED = 7;
constexpr int ERRNO_NO_INPUT = 52;

struct EntityPick {
    Pick pick;
    AcGePoint3d point;  // where it was picked, UCS
};

class Prompts {
public:
    explicit Prompts(Host& host) : m_host(host) {}

    int getPoint(const AcGePoint3d* base, const std::string& prompt, AcGePoint3d& result);
    // A pick at a prompt, or at `given` without prompting.
    int pickEntity(const std::string& prompt, const AcGePoint3d* given, EntityPick& result);

    // The entity under the pick box at a UCS point of the current space.
    std::optional<Pick> pickAtUcsPoint(const AcGePoint3d& ucs) const;
    // UCS ↔ world: only the origin of the current space's UCS moves points (UCSORG in model
    // space, PUCSORG in paper space); its axes are not applied.
    AcGePoint3d toWorld(const AcGePoint3d& ucs) const;
    AcGePoint3d toUcs(const AcGePoint3d& world) const;
    AcGePoint3d ucsOrigin() const;
    // The space points are given in: paper space when TILEMODE is 0, else model space.
    AcDbObjectId space() const;

private:
    int pickHere(const AcGePoint3d& ucs, EntityPick& result);
    std::optional<EntityPick> lastEntity() const;

    Host& m_host;
};

}  // namespace wb::editor
