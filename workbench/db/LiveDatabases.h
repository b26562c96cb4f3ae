// The databases that exist now, so that names coming back from the add-on can be checked.
#pragma once

namespace wb::db {

class DatabaseImpl;

void registerLiveDatabase(const DatabaseImpl* db);
void unregisterLiveDatabase(const DatabaseImpl* db);
bool isLiveDatabase(const DatabaseImpl* db);

}  // namespace wb::db
