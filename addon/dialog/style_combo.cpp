// The style box: a style chosen from the list applies at once; a typed name takes effect with
// the next write.
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "drawing/style_records.h"
#include "tools/cp1251_qstring.h"

void CZendryDlg::OnStyleSelEndOk() {
  if (const int index = m_comboStyle->currentIndex(); index >= 0) {
    CurrentText.styleName = Cp1251FromQString(m_comboStyle->itemText(index));
    m_styleId = StyleIdByName(CurrentText.styleName);
  }
  BuildTextFont();
  ApplyToEntity();
  FocusTextLine();
}

void CZendryDlg::OnStyleEditChange() {
  DoDataExchange(true);
  CurrentText.styleName = m_strStyle;
  BuildTextFont();
}
