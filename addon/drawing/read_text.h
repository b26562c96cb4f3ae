#pragma once
// Reading text from the drawing's objects: the object picked or pre-selected becomes the text in
// hand (`CurrentText`), or a picked object's text is handed to the caller.

#include <string>

#include "drawing/pick_result.h"

// The user picks a TEXT, ATTDEF, ATTRIB or MTEXT (also inside a block reference) or any part of
// a dimension; it becomes the text in hand.
PickOutcome PickTextForEdit();

// The single pre-selected TEXT or MTEXT named by CurrentText.entityName becomes the text in hand.
// An aligned, middle or fit text is taken as a left-justified text from its insertion point.
void ReadPreselectedText();

// The user picks an object whose text goes into `text`; with `cut` the object loses it (a TEXT or
// MTEXT is erased, a dimension's override emptied). The text in hand is never cut.
PickOutcome TakeTextFromEntity(std::string& text, bool cut);
