// acdbTblSearch: the entry of a layer, with its locked flag, for the add-on's check before it
// writes on the current layer.
#include <strings.h>

#include "host/acedads.h"
#include "host/acutads.h"
#include "workbench/db/Cp1251.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/Host.h"

namespace {

constexpr int kNameGroup = 2;
constexpr int kFlagsGroup = 70;
constexpr int kLockedFlag = 4;

}  // namespace

resbuf* acdbTblSearch(const char* table, const char* symbol, int /*setnext*/)
{
    wb::editor::Host* host = wb::editor::Host::current();
    if (!host || !table || !symbol || !*symbol || strcasecmp(table, "LAYER") != 0)
        return nullptr;
    // A layer the drawing lists no state for is on and unlocked.
    const wb::db::LayerState state = wb::db::impl(host->drawing()).layers().get(wb::db::cp1251ToUtf8(symbol));
    return acutBuildList(RTDXF0, "LAYER", kNameGroup, symbol, kFlagsGroup, state.locked ? kLockedFlag : 0, 0);
}
