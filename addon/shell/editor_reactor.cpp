#include "shell/editor_reactor.h"

#include <string>

#include "drawing/double_click_launch.h"
#include "host/acapdoc.h"
#include "shell/product_check.h"
#include "shell/shell_names.h"

void CZendryEditorReactor::beginDoubleClick(const AcGePoint3d&) {
  if (!IsAutoCad2000Installed()) return;
  AcApDocManager* documents = acDocManagerPtr();
  if (documents == nullptr) return;
  // The command then ends at once, without a prompt, unless one text is pre-selected.
  DoubleClickLaunch = 1;
  const std::string command(DOUBLE_CLICK_COMMAND_STRING);
  documents->sendStringToExecute(documents->curDocument(), command.c_str(), false, false, false);
}
