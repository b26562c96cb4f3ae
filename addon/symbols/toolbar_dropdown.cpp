// The arrows beside two toolbar buttons: F4 edit opens the take menu, all symbols the symbol
// menu. The menus are loaded afresh for every drop-down; the symbol menu greys the symbols of
// the symbol font unless the text in hand has its style, and checks the open pairs.
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <memory>

#include "dialog/control_id.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "resources/menus.h"
#include "resources/resource_ids.h"
#include "symbols/symbol_codes.h"
#include "symbols/symbol_pair_state.h"

namespace {

void ShowSymbolStates(QMenu& popup) {
  for (QAction* item : popup.actions()) {
    if (item->isSeparator()) continue;
    const SymbolMenuItemState state = SymbolMenuItemStateFor(item->data().toInt(), CurrentText.styleName, SymbolPairState);
    item->setEnabled(!state.grayed);
    // Only a checked item is checkable: an unchecked one shows no empty box beside it.
    item->setCheckable(state.checked);
    item->setChecked(state.checked);
  }
}

}  // namespace

void CZendryDlg::OnToolbarDropDown(int button) {
  std::unique_ptr<QMenu> loaded;
  if (button == ID_EDIT_ANOTHER) {
    // A dimension's text cannot take text from elsewhere: nothing drops down.
    if (CurrentText.inDimension) return;
    loaded = LoadMenuResource(IDR_MENU_TAKE);
  } else if (button == ID_ALL_SYMBOLS) {
    loaded = LoadMenuResource(IDR_MENU_SYMBOLS);
    if (QMenu* popup = SubMenu(loaded.get(), 0)) ShowSymbolStates(*popup);
  }
  QMenu* popup = SubMenu(loaded.get(), 0);
  const auto* arrow = FindControl<QToolButton>(this, button);
  if (popup == nullptr || arrow == nullptr) return;
  // Below the button, its left edges aligned; the chosen item is an ordinary command.
  if (const QAction* chosen = popup->exec(arrow->mapToGlobal(arrow->rect().bottomLeft()))) {
    Route(Notify::Command, chosen->data().toInt());
  }
}
