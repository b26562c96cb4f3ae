// acedGetPoint, acedEntSel, acedNEntSelP: prompts in Windows-1251, answered through the command
// line. A failed pick leaves every output as it was and gives no reference stack.
#include "host/acedads.h"
#include "host/acutads.h"
#include "workbench/db/Cp1251.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/Prompts.h"
#include "workbench/editor/SystemVariables.h"

namespace {

using wb::editor::Host;

std::string promptText(const char* prompt) { return prompt ? wb::db::cp1251ToUtf8(prompt) : std::string(); }

void copyPoint(const AcGePoint3d& from, ads_point to)
{
    to[0] = from.x;
    to[1] = from.y;
    to[2] = from.z;
}

void copyTransform(const wb::editor::Affine2& m, ads_matrix out)
{
    const double rows[4][4] = {
        {m.a, m.b, 0.0, m.tx}, {m.c, m.d, 0.0, m.ty}, {0.0, 0.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 1.0}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out[r][c] = rows[r][c];
}

// acdbGetAdsName writes into an array; parameters of type ads_name are pointers.
void entityName(AcDbObjectId id, Adesk::LongPtr* out)
{
    ads_name name = {0, 0};
    acdbGetAdsName(name, id);
    out[0] = name[0];
    out[1] = name[1];
}

resbuf* referenceStack(const std::vector<AcDbObjectId>& containers)
{
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (AcDbObjectId id : containers) {
        resbuf* item = acutNewRb(RTENAME);
        entityName(id, item->resval.rlname);
        *tail = item;
        tail = &item->rbnext;
    }
    return head;
}

}  // namespace

int acedGetPoint(const ads_point base, const char* prompt, ads_point result)
{
    Host* host = Host::current();
    if (!host || !result)
        return RTERROR;
    // The add-on's points are current-UCS coordinates in model space; in paper space they are
    // measured from the origin (0, 0, 0), so a moved paper-space UCS is applied here.
    const bool paperSpace = host->variables().integer("TILEMODE") == 0;
    const auto toPrompt = [&](const AcGePoint3d& p) { return paperSpace ? host->prompts().toUcs(p) : p; };
    const AcGePoint3d from = base ? toPrompt(asPnt3d(base)) : AcGePoint3d::kOrigin;
    AcGePoint3d point;
    const int status = host->prompts().getPoint(base ? &from : nullptr, promptText(prompt), point);
    if (status == RTNORM)
        copyPoint(paperSpace ? host->prompts().toWorld(point) : point, result);
    return status;
}

int acedEntSel(const char* prompt, ads_name entity, ads_point point)
{
    Host* host = Host::current();
    if (!host || !entity || !point)
        return RTERROR;
    wb::editor::EntityPick picked;
    const int status = host->prompts().pickEntity(promptText(prompt), nullptr, picked);
    if (status != RTNORM)
        return status;
    entityName(picked.pick.selectable, entity);
    copyPoint(picked.point, point);
    return RTNORM;
}

int acedNEntSelP(const char* prompt, ads_name entity, ads_point point, int pickflag, ads_matrix xform,
                 resbuf** refstk)
{
    if (refstk)
        *refstk = nullptr;
    Host* host = Host::current();
    if (!host || !entity || !point)
        return RTERROR;
    const AcGePoint3d given = asPnt3d(point);
    wb::editor::EntityPick picked;
    const int status = host->prompts().pickEntity(promptText(prompt), pickflag ? &given : nullptr, picked);
    if (status != RTNORM)
        return status;
    entityName(picked.pick.entity, entity);
    copyPoint(picked.point, point);
    if (xform)
        copyTransform(picked.pick.toWorld, xform);
    if (refstk)
        *refstk = referenceStack(picked.pick.containers);
    return RTNORM;
}
