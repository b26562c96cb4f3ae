/*
 * Holds the process's document opener and the listener for failed opens. The opener starts as the
 * desktop one and can be replaced, which destroys the old one and ends references to it.
 */
#include "workbench/platform/ProcessOpener.h"

#include "workbench/platform/DesktopOpener.h"

#include <iostream>

namespace wb::platform {
namespace {

std::unique_ptr<DocumentOpener>& openerInstance()
{
    static std::unique_ptr<DocumentOpener> opener = std::make_unique<DesktopOpener>();
    return opener;
}

OpenFailureListener& listenerInstance()
{
    static OpenFailureListener listener;
    return listener;
}

}  // namespace

DocumentOpener& documentOpener()
{
    return *openerInstance();
}

void useDocumentOpener(std::unique_ptr<DocumentOpener> opener)
{
    // Null is ignored, so documentOpener can dereference without a check.
    if (opener)
        openerInstance() = std::move(opener);
}

void setOpenFailureListener(OpenFailureListener listener)
{
    listenerInstance() = std::move(listener);
}

void reportOpenFailure(const std::string& message)
{
    // An empty function tests false, so setting an empty listener brings back standard error.
    if (const auto& listener = listenerInstance())
        listener(message);
    else
        std::cerr << "zendry: " << message << '\n';
}

}  // namespace wb::platform
