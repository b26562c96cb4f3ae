#pragma once
// The program writing a box's window text: the box reports one change, also when the text it
// shows stays the same, as an edit control does for every text set into it.

#include <string_view>

class CZendryDlg;
class QLineEdit;

// `text` in Windows-1251.
void SetBoxText(CZendryDlg& dialog, QLineEdit& box, std::string_view text);
