// Entity names: the two words are the object's slot and its database, checked against the live
// databases before use so that a stale or foreign name never reaches an object.
#include "host/acedads.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/LiveDatabases.h"
#include "workbench/db/Stub.h"

Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id)
{
    if (id.isNull()) {
        name[0] = name[1] = 0;
        return Acad::eNullObjectId;
    }
    name[0] = reinterpret_cast<Adesk::LongPtr>(id.stub());
    name[1] = reinterpret_cast<Adesk::LongPtr>(id.stub()->database);
    return Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name)
{
    auto* db = reinterpret_cast<wb::db::DatabaseImpl*>(name[1]);
    auto* stub = reinterpret_cast<AcDbStub*>(name[0]);
    if (!db || !stub || !wb::db::isLiveDatabase(db) || !db->ownsStub(stub))
        return Acad::eInvalidAdsName;
    id = AcDbObjectId(stub);
    return Acad::eOk;
}
