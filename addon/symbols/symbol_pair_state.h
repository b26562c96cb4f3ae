#pragma once
// Which of the paired symbol codes is open: each flag records only which code the last press of
// its command inserted, not what the text holds.

struct SymbolPairFlags {
  bool overlineOpen = false;
  bool underlineOpen = false;
  bool superscriptOpen = false;
  bool subscriptOpen = false;

  // Every pair closed, as each opening of the editing panel starts.
  void Reset() { *this = SymbolPairFlags{}; }
};

// The add-on's one record, living from load to unload.
extern SymbolPairFlags SymbolPairState;
