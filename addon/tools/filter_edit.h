#pragma once
// The panel's edit boxes: they let through only the characters of their list of permitted
// characters, and paint black on white whether enabled, disabled or read-only. A dropped
// character leaves no trace: no sound, no message. Text pasted from the context menu or written
// by the program is not filtered.
//
// Qt has one class for single-line and another for multi-line edits, so the behaviour is one
// template over both: CFilterEdit for the offset and number boxes, CFilterTextEdit for the text
// line.

#include <QBrush>
#include <QColor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

template <class Edit>
class CFilterEditOf : public Edit {
 public:
  explicit CFilterEditOf(QWidget* parent = nullptr);

  // Windows-1251 bytes; spaces in the list only separate the characters (a space passes
  // anyway). An empty list lets every character through.
  void SetAllowedChars(std::string list);

 protected:
  // Whether every character the key types is in the list (a key that types nothing is).
  bool Permits(const QKeyEvent& event) const;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  QColor m_textColor{0x00, 0x00, 0x00};
  QColor m_backColor{0xFF, 0xFF, 0xFF};
  QBrush m_backBrush{m_backColor};
  std::string m_allowed = "1 2 3 4 5 6 7 8 9 0 ,";
};

class CFilterEdit : public CFilterEditOf<QLineEdit> {
 public:
  using CFilterEditOf::CFilterEditOf;
};

class CFilterTextEdit : public CFilterEditOf<QPlainTextEdit> {
 public:
  using CFilterEditOf::CFilterEditOf;
};

extern template class CFilterEditOf<QLineEdit>;
extern template class CFilterEditOf<QPlainTextEdit>;
