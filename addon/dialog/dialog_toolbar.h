#pragma once
// A toolbar inside a dialog: flat buttons loaded from a toolbar resource, each sending its
// command id, with enabled and pressed states set by id and drop-down arrows on chosen buttons.

#include <QToolBar>
#include <utility>
#include <vector>

class QAction;

class CDialogToolBar : public QToolBar {
  Q_OBJECT

 public:
  explicit CDialogToolBar(QWidget* parent);

  // Buttons, separators and pictures of toolbar resource `id`; false when there is none.
  bool LoadToolBar(int id);

  // Gives the button an arrow beside it; a press on the arrow sends dropDown(id), and what drops
  // down, if anything, is the receiver's to show.
  void SetButtonDropDown(int id);

  void EnableButton(int id, bool enable);
  void CheckButton(int id, bool check);
  bool IsButtonEnabled(int id) const;
  bool IsButtonChecked(int id) const;

 signals:
  void commandTriggered(int id);
  void dropDown(int id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* Button(int id) const;

  std::vector<std::pair<int, QAction*>> m_buttons;
};
