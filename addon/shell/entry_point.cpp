// The module's exports: the entry point the host calls at load and unload, and the version.
#include "host/rxentry.h"
#include "shell/application.h"

ZENDRY_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      LoadApplication(appId);
      break;
    case AcRx::kUnloadAppMsg:
      UnloadApplication();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}

ACRX_DEFINE_API_VERSION()
