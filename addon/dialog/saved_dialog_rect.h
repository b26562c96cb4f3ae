#pragma once
// Where the panel was when last cancelled, so that the next one opens there: screen pixels of
// its window rectangle, each 0 while never saved. Kept in memory while the host runs.

struct SavedRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

extern SavedRect SavedDialogRect;
