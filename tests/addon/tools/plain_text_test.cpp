// What a single-line object receives from a multi-line text: the words, never the formatting codes.
#include <gtest/gtest.h>

#include "tools/plain_text.h"

namespace {

TEST(PlainText, MTextCodesAreDroppedAndTheWordsKept) {
  struct Case {
    const char* contents;
    const char* plain;
  };
  // Codes with a value run to the next semicolon, so "\Hunterminated", which has none, swallows
  // the rest of the text. Both stack separators, "/" and "^", come out as "/". A lone backslash at
  // the end, "%%" codes and character escapes stay as written.
  for (const Case c : {
           Case{"\\fArial|b1;Bold\\PSecond", "Bold Second"},
           Case{"{\\H2.5x;\\C1;Red} and {\\LUnder\\l}", "Red and Under"},
           Case{"A\\~B", "A B"},
           Case{"\\S1/2; and \\S3^4;", "1/2 and 3/4"},
           Case{"\\\\path\\{x\\}", "\\path{x}"},
           Case{"\\U+2205 12 \\M+1A2B3", "\\U+2205 12 \\M+1A2B3"},
           Case{"\\pxqc;\\A1;Middle", "Middle"},
           Case{"%%c50", "%%c50"},
           Case{"ends with \\", "ends with \\"},
           Case{"\\Hunterminated", ""},
       }) {
    EXPECT_EQ(PlainMTextText(c.contents), c.plain) << c.contents;
  }
}

}  // namespace
