// Caps lock, num lock and the active keyboard layout in the panel's corner, refreshed on every
// event the panel sees; a click on the layout label switches to the layout used before.
#include <cstring>
#include <string_view>

#include "dialog/zendry_dlg.h"
#include "platform/winuser.h"

namespace {

constexpr int MAX_LAYOUTS = 100;

// Toggled on and not held down: a held key shows nothing until it is released.
bool IsToggledOn(int virtualKey) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  return keys[virtualKey] == 1;
}

// Sets the text only when it differs, so that an unchanged label is not repainted.
void ShowIndicator(QLabel& label, const QString& text) {
  if (label.text() != text) label.setText(text);
}

}  // namespace

void CZendryDlg::UpdateCapsIndicator() {
  ShowIndicator(*m_lblCaps, IsToggledOn(VK_CAPITAL) ? QStringLiteral("CAP") : QString());
}

void CZendryDlg::UpdateNumIndicator() {
  ShowIndicator(*m_lblNum, IsToggledOn(VK_NUMLOCK) ? QStringLiteral("NUM") : QString());
}

void CZendryDlg::UpdateLayoutIndicator() {
  char layout[KL_NAMELENGTH] = {};
  GetKeyboardLayoutNameA(layout);
  // Every Russian layout variant ends in the language id 419.
  const bool russian = std::string_view(layout, std::strlen(layout)).ends_with("419");
  ShowIndicator(*m_lblLayout, russian ? QStringLiteral("RUS") : QStringLiteral("LAT"));
}

void CZendryDlg::OnLayoutLabelClick() {
  HKL layouts[MAX_LAYOUTS] = {};
  if (GetKeyboardLayoutList(MAX_LAYOUTS, layouts) >= 2) ActivateKeyboardLayout(layouts[1], KLF_REORDER);
  DoDataExchange(true);
  FocusTextLine();
}
