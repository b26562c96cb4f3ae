#pragma once
// The symbol table: every character from 32 to 255 in the TrueType face of the current style,
// to select and copy to the clipboard; the user pastes them into the text line afterwards. A
// plain modal dialog over the drawing view; nothing of it survives its closing.

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class CSymbolTableDlg : public QDialog {
 public:
  explicit CSymbolTableDlg(QWidget* parent);
  ~CSymbolTableDlg() override;

  // Initialises and runs the modal loop; ends with the cancel result (">>", Escape, close box).
  int DoModal();

  // true reads the character box into m_strChars; false shows m_strChars in it.
  void DoDataExchange(bool save);

  QPlainTextEdit* m_editChars = nullptr;
  QLabel* m_lblFace = nullptr;
  QPushButton* m_btnCopy = nullptr;
  QPushButton* m_btnClose = nullptr;
  std::string m_strChars;  // Windows-1251
  QFont m_tableFont;
  QPixmap m_bmpCopy;
  QIcon m_hTableIcon;

 private:
  void OnInitDialog();
  // Puts the selected characters on the clipboard; with nothing selected nothing happens.
  void OnCopy();
};
