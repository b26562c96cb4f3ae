#pragma once
// The edit control's replace-selection request on a multi-line edit: the selection, or nothing
// at the caret when there is none, gives way to the text, the caret ends directly after it, and
// the edit reports one change. Replacing nothing by nothing changes nothing.

#include <QPlainTextEdit>
#include <string_view>

// `text` is Windows-1251.
void ReplaceSelection(QPlainTextEdit& edit, std::string_view text);
