// Cut, copy and paste on the text line, with the clipboard's plain text. A cut or a paste is a
// change of the line and so reaches the drawing and the history by itself.
#include "dialog/zendry_dlg.h"

void CZendryDlg::OnCut() { m_editText->cut(); }

void CZendryDlg::OnCopy() { m_editText->copy(); }

void CZendryDlg::OnPaste() { m_editText->paste(); }
