#pragma once
// The panel's look at every event addressed to it or to one of its controls, before the event
// is delivered: the way key releases and the per-event refresh of the toolbar reach it.

#include <QObject>

class CZendryDlg;

class PreTranslateFilter : public QObject {
 public:
  explicit PreTranslateFilter(CZendryDlg& dialog);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CZendryDlg& m_dialog;
  bool m_busy = false;  // the refresh itself sends events to the controls
};
