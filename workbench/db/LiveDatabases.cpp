#include "workbench/db/LiveDatabases.h"

#include <algorithm>
#include <vector>

namespace wb::db {
namespace {

std::vector<const DatabaseImpl*>& live()
{
    static std::vector<const DatabaseImpl*> databases;
    return databases;
}

}  // namespace

void registerLiveDatabase(const DatabaseImpl* db) { live().push_back(db); }

void unregisterLiveDatabase(const DatabaseImpl* db) { std::erase(live(), db); }

bool isLiveDatabase(const DatabaseImpl* db) { return std::find(live().begin(), live().end(), db) != live().end(); }

}  // namespace wb::db
