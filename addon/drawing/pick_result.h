#pragma once
// What a pick in the drawing came to, as the pick loops act on it.

enum PickOutcome {
  PICK_READ = 0,   // the object was read
  PICK_STOP = 1,   // cancelled, Enter, or an error other than an empty pick
  PICK_AGAIN = 2,  // nothing under the pick box, or an object that cannot be edited
};
