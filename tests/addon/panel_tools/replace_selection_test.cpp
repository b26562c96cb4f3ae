// The replace-selection request every insert of the panel goes through: one change reported, the
// caret after what went in.
#include "dialog/replace_selection.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextCursor>

#include "tools/cp1251_literal.h"

namespace {

struct Replacement {
  const char* before;
  int selectionStart, selectionEnd;
  std::string_view inserted;
  const char* after;
  int caret;
  int changes;
};
void PrintTo(const Replacement& r, std::ostream* out) { *out << r.before << " [" << r.selectionStart << "," << r.selectionEnd << ")"; }

class ReplaceSelectionTest : public testing::TestWithParam<Replacement> {};

TEST_P(ReplaceSelectionTest, ReplacesTheSelectionOnce) {
  const Replacement& r = GetParam();
  QPlainTextEdit edit;
  edit.setPlainText(QString::fromUtf8(r.before));
  QTextCursor selection = edit.textCursor();
  selection.setPosition(r.selectionStart);
  selection.setPosition(r.selectionEnd, QTextCursor::KeepAnchor);
  edit.setTextCursor(selection);
  QSignalSpy changes(&edit, &QPlainTextEdit::textChanged);

  ReplaceSelection(edit, r.inserted);

  EXPECT_EQ(edit.toPlainText(), QString::fromUtf8(r.after));
  EXPECT_EQ(edit.textCursor().position(), r.caret);
  EXPECT_FALSE(edit.textCursor().hasSelection());
  EXPECT_EQ(changes.count(), r.changes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceSelectionTest,
    testing::Values(Replacement{"abcdef", 3, 3, "XY", "abcXYdef", 5, 1},     // at the caret
                    Replacement{"abcdef", 1, 3, "%%d", "a%%ddef", 4, 1},     // two characters replaced
                    Replacement{"abcdef", 4, 2, "Ж"_cp1251, "abЖef", 3, 1},  // selected backwards
                    Replacement{"abcdef", 2, 4, "", "abef", 2, 1},           // nothing taken: the part goes
                    Replacement{"abcdef", 2, 2, "", "abcdef", 2, 0}));       // nothing for nothing

}  // namespace
