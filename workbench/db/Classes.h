// The class descriptors of the database classes, for the host's class dictionary.
#pragma once
#include <vector>

class AcRxClass;

namespace wb::db {

const std::vector<AcRxClass*>& databaseClasses();

}  // namespace wb::db
