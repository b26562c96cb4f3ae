// The document opener of the process's shell call, and who hears when opening fails (the
// workbench prints it on its command line; without a listener it goes to standard error).
#pragma once
#include "workbench/platform/DocumentOpener.h"

#include <functional>
#include <memory>
#include <string>

namespace wb::platform {

DocumentOpener& documentOpener();
void useDocumentOpener(std::unique_ptr<DocumentOpener> opener);

using OpenFailureListener = std::function<void(const std::string& message)>;
void setOpenFailureListener(OpenFailureListener listener);
void reportOpenFailure(const std::string& message);

}  // namespace wb::platform
