#pragma once
// The editing panel: a modal dialog floating over the drawing with the text line of the text in
// hand, its properties, the next-line offsets, the Roman-numeral box, the kind of object in hand,
// the keyboard indicators and the toolbar. Everything typed is in the drawing at once.

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "dialog/message_map.h"
#include "dialog/tooltip_ctrl.h"
#include "host/adsdef.h"
#include "host/adui.h"
#include "host/dbid.h"
#include "tools/filter_edit.h"
#include "tools/text_line_edit.h"
#include "tools/text_history.h"
#include "tools/tip_request.h"

class CDialogToolBar;
class ClipboardTextWatch;
class PreTranslateFilter;
class QFont;
class QSizeGrip;
class TextLineSpelling;

class CZendryDlg : public CAcUiDialog {
 public:
  explicit CZendryDlg(QWidget* parent);
  ~CZendryDlg() override;

  // true reads the controls into the value members; false shows the members in the controls
  // without reporting any change.
  void DoDataExchange(bool save) override;

  // Fills every control from the text in hand, the drawing's current style and text size.
  void LoadFromCurrentText();
  // Shows the text line in the TrueType face of the current style.
  void BuildTextFont();

  // Reads the controls and writes the whole state into the text in hand.
  void ApplyToEntity();
  // Writes `text` as the entity's text and nothing else.
  void WriteTextString(const std::string& text);
  // Erases the named entity when the text line (as last read) is empty.
  bool EraseIfEmpty(const ads_name entity);

  // The enabled states of the toolbar buttons that follow the text line's selection and the
  // clipboard. Runs on every event of the panel, so it allocates nothing.
  void UpdateToolState();

  // Every event addressed to the panel or its controls, before delivery: key releases run their
  // commands. True when the event is not to be delivered.
  bool PreTranslateMessage(const QEvent& event);

  // The routing table: a notification or command of the panel reaches its handler.
  bool Route(Notify notify, int id);

  // F12: ends the panel at once; the drawing keeps what is written, an empty new line excepted.
  void EndKeepingDrawing();
  // Ends the panel with the cancel result and nothing else (a pick cancelled in the drawing).
  void EndWithBaseCancel();
  // The keyboard focus to the text line.
  void FocusTextLine();

  // Text tools on the text line: letter case and keyboard layout of the selection, the
  // clipboard, the text of another object taken in, Roman numerals.
  void OnToggleCase();
  void OnSwitchLayout();
  void OnCut();
  void OnCopy();
  void OnPaste();
  void OnTakeCopy();
  void OnTakeCut();
  void OnRomanNumberChange();
  void OnRomanInsert();

  // Special symbols: the toolbar's drop-down menus, the symbol commands, the symbol-font style
  // and every character of the current font.
  void OnToolbarDropDown(int button);
  template <int Button>
  void OnToolbarDropDownOf() { OnToolbarDropDown(Button); }
  template <int Command>
  void OnSymbol() { InsertSymbolCommand(Command); }
  void InsertSymbolCommand(int command);
  // Replaces the text line's selection (at the caret when there is none) by `code`, the caret
  // after it, and gives the line the focus.
  void InsertSymbol(std::string_view code);
  void OnSymbolFontStyle();
  void OnAllSymbols();
  void PickSymbolFromGrid();

  // The keyboard indicators and the layout switch.
  void UpdateCapsIndicator();
  void UpdateNumIndicator();
  void UpdateLayoutIndicator();
  void OnLayoutLabelClick();

  // Handlers of the panel's own controls and commands.
  void OnTextLineChange();
  void OnStyleSelEndOk();
  void OnStyleEditChange();
  void OnHeightEditChange();
  void OnHeightSelEndOk();
  void OnWidthEditChange();
  void OnWidthSelEndOk();
  void OnObliqueEditChange();
  void OnObliqueSelEndOk();
  void OnRotationEditChange();
  void OnRotationSelEndOk();
  void OnJustifyLeft();
  void OnJustifyCenter();
  void OnJustifyRight();
  void OnUndo();
  void OnRedo();

  // The tooltip control of the boxes and buttons, made anew (the old one deleted first).
  void CreateControlTips();
  // A toolbar button's tooltip text request: its tip from the toolbar's table, or the empty text.
  void OnToolTipText(const TipTool& tool, char16_t (&text)[TIP_TEXT_CAPACITY]);
  void OnHelp();

  // The next-line offsets: the two boxes, reversing them, measuring them between two points.
  void OnOffsetXChange();
  void OnOffsetYChange();
  void OnOffsetReverse();
  void OnOffsetPick();

  // Moves CurrentText.position, held relative to the origin of the space, by the offsets the
  // boxes show; with both boxes empty, horizontal and vertical text get the automatic spacing
  // written into its box first.
  void NextLinePosition();
  // The line commands: the next line (Enter), a copy of the line, the line moved down, a new
  // entry at a picked point (F5), another object picked for editing (F4).
  void OnNextLine();
  void OnCopyLine();
  void OnLineWrap();
  void OnNewEntry();
  void OnEditAnother();

  std::unique_ptr<CToolTipCtrl> m_pToolTip;

  std::unique_ptr<QFont> m_pTextFont;
  AcDbObjectId m_styleId;
  CDialogToolBar* m_wndToolBar = nullptr;

  QPushButton* m_btnOffsetReverse = nullptr;
  QLabel* m_lblKind = nullptr;
  QLabel* m_lblLayout = nullptr;
  QLabel* m_lblCaps = nullptr;
  QLabel* m_lblNum = nullptr;
  QPushButton* m_btnRoman = nullptr;
  CFilterEdit* m_editRoman = nullptr;
  CFilterEdit* m_editOffsetY = nullptr;
  CFilterEdit* m_editOffsetX = nullptr;
  QComboBox* m_comboWidth = nullptr;
  QComboBox* m_comboHeight = nullptr;
  QComboBox* m_comboRotation = nullptr;
  QComboBox* m_comboOblique = nullptr;
  QComboBox* m_comboStyle = nullptr;
  CTextLineEdit* m_editText = nullptr;
  QPushButton* m_btnOffsetPick = nullptr;

  // Windows-1251 values exchanged with the controls.
  std::string m_strText;
  std::string m_strHeight;
  std::string m_strStyle;
  std::string m_strOblique = "0";
  std::string m_strWidth = "0.6";
  std::string m_strOffsetX;
  std::string m_strOffsetY;
  std::string m_strRoman;
  std::string m_strLayout;
  std::string m_strRotation;
  std::string m_strMsgCaption;  // the caption of the panel's message boxes: always empty

  int m_createWidth = 0;
  int m_createHeight = 0;
  QIcon m_hIcon;
  QPixmap m_bmpOffsetPick;
  QPixmap m_bmpOffsetReverse;
  std::unique_ptr<TextHistory> m_pHistory;
  std::unique_ptr<TextLineSpelling> m_pSpelling;  // the marks and suggestions of the text line

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void ConnectNotifications();
  bool CreateToolBar();
  void FillComboLists();
  void FillStyleList();
  void RestoreWindowRect();
  void SaveWindowRect();
  void LayOut(int clientWidth, int clientHeight);
  void CheckJustification(int horizontalMode);
  void Justify(int horizontalMode);
  // Shows a history step's text without running the change handling, then applies it.
  void ApplyHistoryStep(const TextHistory::Step& step);
  // The line commands work on single-line text of the drawing's own: not on multi-line text, a
  // text inside a block reference or a dimension's text. A text that passes is taken as a TEXT.
  bool TakesLineCommand();

  PreTranslateFilter* m_preTranslate = nullptr;
  ClipboardTextWatch* m_clipboard = nullptr;
  QSizeGrip* m_sizeGrip = nullptr;
};
