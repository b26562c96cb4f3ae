#pragma once
// One pick of an entity, possibly inside a block reference or a dimension, with its container
// resolved and the reference stack released.

#include "drawing/pick_result.h"
#include "host/adsdef.h"

struct NestedPick {
  int result = RTNORM;      // the pick function's result
  bool nested = false;      // the pick was inside a container
  bool inDimension = false;  // that container is a dimension
  ads_name container = {0, 0};
};

// Prompts with "\nВыберите примитив"; the picked entity goes into `entity` (untouched when
// nothing was picked).
NestedPick PickNestedEntity(ads_name entity);

// The outcome of a failed pick (cancel, Enter, empty pick), or PICK_READ when it succeeded.
PickOutcome FailedPickOutcome(int result);

// Prints "\nОшибка Вы выбрали..." and the class name.
void ReportUnsupportedKind(const char* className);
