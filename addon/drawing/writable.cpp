/*
 * Prints on the command line why nothing can be written, and looks the current layer up in the
 * layer table to find out whether it is locked.
 */
#include "drawing/writable.h"

#include <string>

#include "drawing/messages.h"
#include "drawing/system_vars.h"
#include "host/acedads.h"
#include "host/acutads.h"

namespace {

constexpr int LAYER_FLAGS_GROUP = 70;
constexpr int LAYER_LOCKED_FLAG = 4;

bool IsLayerLocked(const std::string& layer) {
  resbuf* entry = acdbTblSearch("LAYER", layer.c_str(), 0);
  bool locked = false;
  // A layer that is not found gives no list and counts as unlocked. Flags of 5 hold bit 4, so
  // locked; flags of 1 do not.
  for (const resbuf* item = entry; item != nullptr; item = item->rbnext) {
    if (item->restype == LAYER_FLAGS_GROUP) locked = (item->resval.rint & LAYER_LOCKED_FLAG) != 0;
  }
  acutRelRb(entry);
  return locked;
}

}  // namespace

void ReportNotWritable(Acad::ErrorStatus status) {
  const std::string message(status == Acad::eOnLockedLayer ? LOCKED_LAYER_MESSAGE : NOT_WRITABLE_MESSAGE);
  acutPrintf("%s", message.c_str());
}

bool RefuseOnLockedCurrentLayer() {
  std::string layer;
  // An unreadable CLAYER does not refuse.
  if (GetStringVar("CLAYER", layer) != Acad::eOk || !IsLayerLocked(layer)) return false;
  const std::string message(CURRENT_LAYER_LOCKED_FORMAT);
  acutPrintf(message.c_str(), layer.c_str());
  return true;
}
