// Selection sets handed to modules by name. A set's name is its serial number and a mark of this
// host, so a freed or made-up name is recognised as no set.
#pragma once
#include <map>
#include <vector>

#include "host/adsdef.h"
#include "host/dbid.h"

namespace wb::editor {

class SelectionSets {
public:
    void create(std::vector<AcDbObjectId> entities, ads_name name);
    const std::vector<AcDbObjectId>* find(const ads_name name) const;
    bool free(const ads_name name);

private:
    std::map<Adesk::LongPtr, std::vector<AcDbObjectId>> m_sets;
    Adesk::LongPtr m_next = 1;
};

}  // namespace wb::editor
