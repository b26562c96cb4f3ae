/*
 * Runs one nested pick and sorts its result for the pick loops. The pick function's reference
 * stack tells whether the entity lies in a container and which one is innermost.
 */
#include "drawing/nested_pick.h"

#include <string>

#include "drawing/entity_name.h"
#include "drawing/messages.h"
#include "drawing/system_vars.h"
#include "host/acedads.h"
#include "host/acutads.h"
#include "host/dbents.h"

namespace {

bool IsDimension(const ads_name name) {
  AcDbEntity* container = nullptr;
  if (OpenEntityByName(container, name, AcDb::kForRead) != Acad::eOk) return false;
  const bool dimension = container->isKindOf(AcDbDimension::desc());
  container->close();
  return dimension;
}

}  // namespace

NestedPick PickNestedEntity(ads_name entity) {
  NestedPick pick;
  // The host needs a terminated string, which a string_view does not promise.
  const std::string prompt(PICK_ENTITY_PROMPT);
  ads_point point = {0.0, 0.0, 0.0};
  ads_matrix xform = {};
  resbuf* stack = nullptr;
  pick.result = acedNEntSelP(prompt.c_str(), entity, point, 0, xform, &stack);
  if (stack != nullptr) {
    pick.nested = true;
    // The first item of the stack is the innermost container.
    AcDbObjectId containerId;
    // If the name cannot be resolved, the pick still counts as nested, but the container stays {0,
    // 0} and is not taken for a dimension.
    if (acdbGetObjectId(containerId, stack->resval.rlname) == Acad::eOk) {
      acdbGetAdsName(pick.container, containerId);
      pick.inDimension = IsDimension(pick.container);
    }
    // The stack is the caller's to release, and only after the container's name has been taken
    // from it.
    acutRelRb(stack);
  }
  return pick;
}

// ERRNO is consulted for RTERROR alone: 7 asks for another pick, another value stops.
PickOutcome FailedPickOutcome(int result) {
  if (result == RTCAN) return PICK_STOP;
  if (result == RTERROR) {
    int error = 0;
    GetIntVar("ERRNO", error);
    return error == ERRNO_NOTHING_PICKED ? PICK_AGAIN : PICK_STOP;
  }
  return PICK_READ;
}

void ReportUnsupportedKind(const char* className) {
  const std::string message(UNSUPPORTED_PICK_MESSAGE);
  acutPrintf("%s%s", message.c_str(), className);
}
