// acedUpdateDisplay, the host's windows as dialog parents, and the document manager.
#include "host/acapdoc.h"
#include "host/acedads.h"
#include "workbench/editor/Display.h"
#include "workbench/editor/DocumentManager.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/MainWindow.h"

void acedUpdateDisplay()
{
    if (wb::editor::Host* host = wb::editor::Host::current())
        host->display().updateNow();
}

QWidget* adsw_acadMainWnd() { return wb::editor::mainWindow(); }

QWidget* acedGetAcadDwgView() { return wb::editor::drawingView(); }

AcApDocManager* acDocManagerPtr()
{
    wb::editor::Host* host = wb::editor::Host::current();
    return host ? &host->documents() : nullptr;
}
