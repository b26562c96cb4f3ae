// acedSSGet, acedSSLength, acedSSName, acedSSFree. Modes: "I" the pick-first set, "X" every entity
// of the drawing's spaces; a filter keeps only what passes it, and when nothing is left there is
// no set (RTERROR).
#include <QString>

#include "host/acedads.h"
#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/editor/SelectionFilter.h"
#include "workbench/editor/SelectionSets.h"

namespace {

using wb::editor::Host;

// A mode other than "I" or "X" yields an empty list, which acedSSGet reports as RTERROR. For "X"
// the model space entities come before those of paper space, and that order carries into the set.
std::vector<AcDbObjectId> candidates(Host& host, const QString& mode)
{
    const wb::db::DatabaseImpl& db = wb::db::impl(host.drawing());
    if (mode == "I")
        return host.pickFirst().entities();
    if (mode == "X") {
        std::vector<AcDbObjectId> all;
        for (AcDbObjectId space : {db.modelSpace(), db.paperSpace()})
            for (AcDbObjectId id : db.entitiesOf(space))
                all.push_back(id);
        return all;
    }
    return {};
}

}  // namespace

// The two unnamed arguments are ignored, so a call that passes points selects nothing by them.
int acedSSGet(const char* mode, const void*, const void*, const resbuf* filter, ads_name ss)
{
    Host* host = Host::current();
    if (!host || !mode || !ss)
        return RTERROR;
    // Case is folded first and then one leading underscore is dropped, so "_x" and "X" both reach
    // candidates as "X".
    QString which = QString::fromLatin1(mode).toUpper();
    if (which.startsWith('_'))
        which.remove(0, 1);
    const wb::db::DatabaseImpl& db = wb::db::impl(host->drawing());
    std::vector<AcDbObjectId> chosen;
    for (AcDbObjectId id : candidates(*host, which)) {
        const auto* entity = AcDbEntity::cast(db.peek(id));
        if (entity && !db.isErased(id) && (!filter || wb::editor::passesFilter(*entity, filter)))
            chosen.push_back(id);
    }
    if (chosen.empty())
        return RTERROR;
    // ss is handed over only once something was chosen, so every RTERROR return leaves the
    // caller's name as it was.
    host->selectionSets().create(std::move(chosen), ss);
    return RTNORM;
}

int acedSSLength(const ads_name ss, long* length)
{
    Host* host = Host::current();
    const auto* set = host && ss ? host->selectionSets().find(ss) : nullptr;
    if (!set || !length)
        return RTERROR;
    *length = static_cast<long>(set->size());
    return RTNORM;
}

int acedSSName(const ads_name ss, long index, ads_name entity)
{
    Host* host = Host::current();
    const auto* set = host && ss ? host->selectionSets().find(ss) : nullptr;
    // A negative index is refused before the cast, which would turn -1 into a huge unsigned value.
    // Valid indexes run from 0 to size - 1.
    if (!set || !entity || index < 0 || static_cast<std::size_t>(index) >= set->size())
        return RTERROR;
    // The name is fetched into a local first, so a failed conversion leaves the caller's entity
    // unchanged.
    ads_name name = {0, 0};
    if (acdbGetAdsName(name, (*set)[static_cast<std::size_t>(index)]) != Acad::eOk)
        return RTERROR;
    entity[0] = name[0];
    entity[1] = name[1];
    return RTNORM;
}

int acedSSFree(const ads_name ss)
{
    Host* host = Host::current();
    return host && ss && host->selectionSets().free(ss) ? RTNORM : RTERROR;
}
