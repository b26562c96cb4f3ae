// The Roman-numeral box and its ">>" button: a number up to 100 goes into the text line as an
// overlined and underlined numeral; every use empties the box and disables the button.
#include <QMessageBox>

#include "dialog/replace_selection.h"
#include "dialog/zendry_dlg.h"
#include "tools/cp1251_qstring.h"
#include "tools/roman.h"

void CZendryDlg::OnRomanNumberChange() {
  DoDataExchange(true);
  m_btnRoman->setEnabled(!m_strRoman.empty());
}

void CZendryDlg::OnRomanInsert() {
  const RomanInsertion insertion = RomanForBox(m_strRoman);
  m_strRoman.clear();
  if (insertion.outcome == RomanInsertion::Outcome::Refuse) {
    QMessageBox::information(this, QStringFromCp1251(m_strMsgCaption), QStringFromCp1251(ROMAN_LIMIT_MESSAGE),
                             QMessageBox::Ok);
    m_btnRoman->setEnabled(false);
    DoDataExchange(false);
    m_editRoman->setFocus();
    return;
  }
  DoDataExchange(false);
  // The value 0 has no numeral: nothing is inserted.
  if (insertion.outcome == RomanInsertion::Outcome::Insert) ReplaceSelection(*m_editText, insertion.text);
  FocusTextLine();
  m_btnRoman->setEnabled(false);
}
