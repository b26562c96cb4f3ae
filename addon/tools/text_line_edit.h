#pragma once
// The panel's text line: one line that scrolls sideways and never wraps. It draws only the
// stretch of the line its box shows (`LineWindow`), so typing costs the same however long the
// line is, and it draws wavy marks under words it is given.

#include <QColor>
#include <functional>
#include <vector>

#include "tools/filter_edit.h"
#include "tools/line_window.h"

class QMenu;

struct TextLineMark {
  int start = 0;  // positions in the line
  int length = 0;
  QColor colour;
};

class CTextLineEdit : public CFilterTextEdit {
 public:
  explicit CTextLineEdit(QWidget* parent = nullptr);

  void SetMarks(std::vector<TextLineMark> marks);
  const std::vector<TextLineMark>& Marks() const { return m_marks; }

  // Called with the line's own context menu and the position of the click before the menu is
  // shown: the owner may put items above the line's own.
  void SetMenuHook(std::function<void(QMenu& menu, int position)> hook) { m_menuHook = std::move(hook); }

  // The first and the end position of the stretch the box shows.
  int FirstShown();
  int EndShown();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Clicks are placed by the shown stretch: the edit's own placing would ask the whole line.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // The position nearest to a point of the box.
  int PositionAt(QPointF point);
  void UpdateWindow();
  qreal Margin() const;

  LineWindow m_window;
  std::vector<TextLineMark> m_marks;
  std::function<void(QMenu&, int)> m_menuHook;
  bool m_selecting = false;  // the left button went down in the box and is held
};
