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
// False, after saying why, when the object cannot be written (a locked layer).
bool ReadPreselectedText();

// The user picks an object whose text goes into `text` (an MTEXT's words only, unless the text in
// hand is an MTEXT); with `cut` the object loses it (a free-standing TEXT or MTEXT is erased, an
// attribute's value or a dimension's override emptied; a text inside a block is refused with a
// message). The text in hand is never cut.
PickOutcome TakeTextFromEntity(std::string& text, bool cut);
