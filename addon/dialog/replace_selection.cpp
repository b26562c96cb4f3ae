/*
 * A single insertText call on the edit's cursor removes the selection and puts the text there.
 */
#include "dialog/replace_selection.h"

#include <QTextCursor>

#include "tools/cp1251_qstring.h"

void ReplaceSelection(QPlainTextEdit& edit, std::string_view text) {
  QTextCursor caret = edit.textCursor();
  if (!caret.hasSelection() && text.empty()) return;
  caret.insertText(QStringFromCp1251(text));
  edit.setTextCursor(caret);
}
