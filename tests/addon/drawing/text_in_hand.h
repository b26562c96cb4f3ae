// The add-on's records start from their load values in every test.
#pragma once
#include "addon_host_test.h"
#include "drawing/current_text.h"

class TextInHandTest : public AddonHostTest {
 protected:
  TextInHandTest() {
    CurrentText = CurrentTextRecord{};
    NextLineOffset = NextLineOffsetRecord{};
  }

  AcDbObjectId InHand() const {
    AcDbObjectId id;
    acdbGetObjectId(id, CurrentText.entityName);
    return id;
  }
};
