#pragma once
// The toolbar's buttons ask for their tips when the pointer rests on them: each request names the
// button's command id and is answered by the panel into a request buffer; the answer is shown
// beside the button, and an empty answer shows nothing.

#include <QObject>
#include <functional>

#include "tools/tip_request.h"

class QToolBar;

using AnswerTipTextRequest = std::function<void(const TipTool& tool, char16_t (&text)[TIP_TEXT_CAPACITY])>;

class ToolbarTipRequests : public QObject {
 public:
  ToolbarTipRequests(QToolBar& toolbar, AnswerTipTextRequest answer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AnswerTipTextRequest m_answer;
};
