// acedFindFile along the support path, and acedGetAppName: paths cross in Windows-1251.
#include <cstring>
#include <string>

#include "host/acedads.h"
#include "workbench/db/Cp1251.h"
#include "workbench/editor/CurrentModule.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/SupportPath.h"

int acedFindFile(const char* name, char* result)
{
    wb::editor::Host* host = wb::editor::Host::current();
    if (!host || !name || !result)
        return RTERROR;
    const auto found = host->supportPath().find(wb::db::cp1251ToUtf8(name));
    if (!found)
        return RTERROR;
    const std::string path = wb::db::utf8ToCp1251(found->string());
    if (path.size() >= static_cast<std::size_t>(ACED_MAX_PATH))
        return RTERROR;
    std::memcpy(result, path.c_str(), path.size() + 1);
    return RTNORM;
}

const char* acedGetAppName()
{
    static std::string name;
    wb::editor::Host* host = wb::editor::Host::current();
    name = host ? wb::db::utf8ToCp1251(host->currentModule().get().path) : std::string();
    return name.c_str();
}
