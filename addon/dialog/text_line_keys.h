#pragma once
// The text line is a multi-line edit that does not take Enter: a press of Enter neither breaks
// the line nor ends the panel (the release runs the next line), and Escape in it asks the panel
// to close, which keeps the edited text.

#include <QObject>

class QWidget;

class TextLineKeys : public QObject {
 public:
  TextLineKeys(QWidget& line, QWidget& dialog);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& m_dialog;
};
