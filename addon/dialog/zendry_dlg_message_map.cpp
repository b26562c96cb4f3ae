// The panel's routing table. Controls and commands without a row here (the clipboard,
// conversions, Roman numerals, symbols, the layout switch) reach the table and take the default
// course until their handlers are added.
#include <array>

#include "dialog/zendry_dlg.h"
#include "resources/resource_ids.h"

namespace {

using Entry = MessageMapEntry<CZendryDlg>;

constexpr std::array ZENDRY_MESSAGE_MAP = {
    Entry{Notify::Change, IDC_TEXT_LINE, &CZendryDlg::OnTextLineChange},
    Entry{Notify::SelEndOk, IDC_STYLE, &CZendryDlg::OnStyleSelEndOk},
    Entry{Notify::EditChange, IDC_STYLE, &CZendryDlg::OnStyleEditChange},
    Entry{Notify::EditChange, IDC_HEIGHT, &CZendryDlg::OnHeightEditChange},
    Entry{Notify::SelEndOk, IDC_HEIGHT, &CZendryDlg::OnHeightSelEndOk},
    Entry{Notify::EditChange, IDC_WIDTH, &CZendryDlg::OnWidthEditChange},
    Entry{Notify::SelEndOk, IDC_WIDTH, &CZendryDlg::OnWidthSelEndOk},
    Entry{Notify::EditChange, IDC_OBLIQUE, &CZendryDlg::OnObliqueEditChange},
    Entry{Notify::SelEndOk, IDC_OBLIQUE, &CZendryDlg::OnObliqueSelEndOk},
    Entry{Notify::EditChange, IDC_ROTATION, &CZendryDlg::OnRotationEditChange},
    Entry{Notify::SelEndOk, IDC_ROTATION, &CZendryDlg::OnRotationSelEndOk},
    Entry{Notify::Command, ID_JUSTIFY_LEFT, &CZendryDlg::OnJustifyLeft},
    Entry{Notify::Command, ID_JUSTIFY_CENTER, &CZendryDlg::OnJustifyCenter},
    Entry{Notify::Command, ID_JUSTIFY_RIGHT, &CZendryDlg::OnJustifyRight},
    Entry{Notify::Command, ID_UNDO, &CZendryDlg::OnUndo},
    Entry{Notify::Command, ID_REDO, &CZendryDlg::OnRedo},
    Entry{Notify::Change, IDC_OFFSET_X, &CZendryDlg::OnOffsetXChange},
    Entry{Notify::Change, IDC_OFFSET_Y, &CZendryDlg::OnOffsetYChange},
    Entry{Notify::Clicked, IDC_OFFSET_PICK, &CZendryDlg::OnOffsetPick},
    Entry{Notify::Clicked, IDC_OFFSET_REVERSE, &CZendryDlg::OnOffsetReverse},
    Entry{Notify::Command, ID_NEXT_LINE, &CZendryDlg::OnNextLine},
    Entry{Notify::Command, ID_COPY_LINE, &CZendryDlg::OnCopyLine},
    Entry{Notify::Command, ID_LINE_WRAP, &CZendryDlg::OnLineWrap},
    Entry{Notify::Command, ID_NEW_ENTRY, &CZendryDlg::OnNewEntry},
    Entry{Notify::Command, ID_EDIT_ANOTHER, &CZendryDlg::OnEditAnother},
    Entry{Notify::Command, ID_HELP, &CZendryDlg::OnHelp},
};

}  // namespace

bool CZendryDlg::Route(Notify notify, int id) {
  return RouteMessage<CZendryDlg>(*this, ZENDRY_MESSAGE_MAP, notify, id);
}
