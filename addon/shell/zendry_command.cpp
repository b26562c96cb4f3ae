#include "shell/zendry_command.h"

#include <string>
#include <utility>

#include "dialog/zendry_dlg.h"
#include "drawing/create_text.h"
#include "drawing/current_text.h"
#include "drawing/double_click_launch.h"
#include "drawing/read_text.h"
#include "drawing/writable.h"
#include "host/acedads.h"
#include "host/acutads.h"
#include "shell/shell_names.h"

namespace {

constexpr int FILTER_OPERATOR = -4;

// The loop of picks after Enter at the point prompt; true when an object was read.
bool PickUntilRead() {
  for (;;) {
    switch (PickTextForEdit()) {
      case PICK_READ:
        return true;
      case PICK_STOP:
        return false;
      case PICK_AGAIN:
        break;
    }
  }
}

}  // namespace

void OpenDialogLine() {
  CZendryDlg dialog(adsw_acadMainWnd());
  dialog.DoModal();
}

void CZendryCommand() {
  // Every run starts clean: a panel ended with F12 skips the cancel steps, and what the last run
  // was in (a dimension, a block, a double click) must not steer this one.
  CurrentText.nested = false;
  CurrentText.inDimension = false;
  const bool launchedByDoubleClick = std::exchange(DoubleClickLaunch, 0) == 1;
  resbuf* filter = acutBuildList(FILTER_OPERATOR, "<or", RTDXF0, "TEXT", RTDXF0, "MTEXT", FILTER_OPERATOR, "or>", 0);
  ads_name set = {0, 0};
  const bool haveSet = acedSSGet("I", nullptr, nullptr, filter, set) == RTNORM;
  long length = 0;
  if (acedSSLength(set, &length) != RTNORM) length = 0;
  if (length == 1) {
    acedSSName(set, 0, CurrentText.entityName);
    acedSSFree(set);
    // No panel on an object that cannot be written.
    if (ReadPreselectedText()) OpenDialogLine();
    acutRelRb(filter);
    return;
  }
  acutRelRb(filter);
  if (haveSet) acedSSFree(set);
  if (launchedByDoubleClick) return;
  const std::string prompt(POINT_PROMPT);
  switch (acedGetPoint(nullptr, prompt.c_str(), asDblArray(CurrentText.position))) {
    case RTNORM:
      if (RefuseOnLockedCurrentLayer()) break;
      CurrentText.text.clear();
      CreateText("");
      OpenDialogLine();
      break;
    case RTNONE:
      if (PickUntilRead()) OpenDialogLine();
      break;
    default:
      break;
  }
}
