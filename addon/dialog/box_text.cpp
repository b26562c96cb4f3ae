/*
 * Routes Notify::Change by hand when the decoded text equals what the box shows, because setText
 * signals no change then.
 */
#include "dialog/box_text.h"

#include <QLineEdit>

#include "dialog/control_id.h"
#include "dialog/zendry_dlg.h"
#include "tools/cp1251_qstring.h"

void SetBoxText(CZendryDlg& dialog, QLineEdit& box, std::string_view text) {
  const QString shown = QStringFromCp1251(text);
  if (box.text() == shown) {
    dialog.Route(Notify::Change, ControlIdOf(&box));
  } else {
    box.setText(shown);
  }
}
