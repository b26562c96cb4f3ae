/*
 * Writes the add-on's name, module, description, load reasons and command names to the registry
 * through one AcadAppInfo, so that the host can load the module on demand.
 */
#include <string>

#include "host/acedads.h"
#include "host/appinfo.h"
#include "shell/application.h"
#include "shell/shell_names.h"

void RegisterDemandLoading() {
  AcadAppInfo info;
  // A string_view promises no terminating zero, so each name is copied into a string that outlives
  // the calls using its c_str().
  const std::string appName(DEMAND_LOAD_APP_NAME);
  const std::string description(DEMAND_LOAD_DESCRIPTION);
  const std::string group(COMMAND_GROUP);
  const std::string globalName(COMMAND_GLOBAL_NAME);
  const std::string localName(COMMAND_LOCAL_NAME);
  info.setAppName(appName.c_str());
  info.setModuleName(acedGetAppName());
  info.setAppDesc(description.c_str());
  info.setLoadReason(DEMAND_LOAD_REASONS);
  info.writeToRegistry(false, true);
  info.writeGroupNameToRegistry(group.c_str());
  info.writeCommandNameToRegistry(globalName.c_str(), localName.c_str());
}
