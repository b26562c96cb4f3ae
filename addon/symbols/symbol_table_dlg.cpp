/*
 * Shows the characters 32 to 255 in the current style's face, in a fixed-size dialog built from a
 * template. The constructor creates the controls and connects the buttons; DoModal then runs
 * OnInitDialog, which sets the font, pictures and text, before it enters the modal loop.
 * DoDataExchange carries the text between m_strChars and the box, converting between Windows-1251
 * and Qt strings. OnCopy hands the selection to the clipboard.
 */
#include "symbols/symbol_table_dlg.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "dialog/control_id.h"
#include "dialog/current_style_font.h"
#include "dialog/dialog_units.h"
#include "dialog/template_controls.h"
#include "resources/dialog_template.h"
#include "resources/pictures.h"
#include "resources/resource_ids.h"
#include "tools/cp1251_qstring.h"
#include "tools/filter_edit.h"

namespace {

constexpr int TABLE_FONT_PIXELS = 14;
constexpr int TABLE_FIRST_CODE = 32;
constexpr int TABLE_LAST_CODE = 255;

// The bytes 32 to 255 in one run, no separators: the box wraps them at its width.
std::string TableCharacters() {
  std::string characters;
  // The counter is an int so that it can pass 255 and end the loop; an unsigned char would wrap to
  // 0. The run holds 224 characters.
  for (int code = TABLE_FIRST_CODE; code <= TABLE_LAST_CODE; ++code) characters += static_cast<char>(code);
  return characters;
}

}  // namespace

CSymbolTableDlg::CSymbolTableDlg(QWidget* parent) : QDialog(parent), m_hTableIcon(LoadPicture(IDI_ZENDRY)) {
  const DialogTemplate& table = *FindDialogTemplate(IDD_SYMBOL_TABLE);
  // This replaces the whole set of window flags, so the title bar gets a system menu and a close
  // box but no minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringFromCp1251(table.caption));
  setFont(QFont(QString::fromLatin1(table.fontFace.data(), static_cast<qsizetype>(table.fontFace.size())),
                table.fontPointSize));
  // The base units come from the dialog's font, so setFont has to run first. The controls and the
  // dialog's own size are both scaled by them, and another font would change the two together.
  const DialogBaseUnits base = BaseUnitsOf(font());
  CreateTemplateControls(*this, table, base);
  setFixedSize(DialogUnitsToPixelsX(table.cx, base), DialogUnitsToPixelsY(table.cy, base));

  auto* chars = FindControl<CFilterTextEdit>(this, IDC_SYMBOL_CHARS);
  // Any character may be typed; the run wraps at the box's width, Enter starts a new line.
  chars->SetAllowedChars("");
  chars->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  chars->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  chars->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on to the next control instead of typing a tab into the box.
  chars->setTabChangesFocus(true);
  m_editChars = chars;
  m_lblFace = FindControl<QLabel>(this, IDC_SYMBOL_FACE);
  m_btnCopy = FindControl<QPushButton>(this, IDC_SYMBOL_COPY);
  m_btnClose = FindControl<QPushButton>(this, IDC_SYMBOL_CLOSE);
  connect(m_btnCopy, &QPushButton::clicked, this, [this] { OnCopy(); });
  connect(m_btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

CSymbolTableDlg::~CSymbolTableDlg() = default;

// Initialising here rather than in the constructor makes each run read the current face again and
// restore the full character run, whatever was typed before.
int CSymbolTableDlg::DoModal() {
  OnInitDialog();
  return exec();
}

void CSymbolTableDlg::DoDataExchange(bool save) {
  if (save) {
    m_strChars = Cp1251FromQString(m_editChars->toPlainText());
  } else {
    // Keeps the box from emitting its change signals while the program, not the user, fills it.
    const QSignalBlocker quiet(m_editChars);
    m_editChars->setPlainText(QStringFromCp1251(m_strChars));
  }
}

void CSymbolTableDlg::OnInitDialog() {
  setWindowIcon(m_hTableIcon);
  m_bmpCopy = LoadPicture(IDB_COPY);
  m_btnCopy->setIcon(QIcon(m_bmpCopy));
  // Without this the button would scale the picture down to the style's default icon size if it is
  // larger.
  m_btnCopy->setIconSize(m_bmpCopy.size());
  // Qt picks the script from the characters themselves: the face is all a font needs here.
  m_tableFont = QFont(QStringFromCp1251(CurrentStyleFace));
  // A size in pixels, unlike one in points, does not vary with the screen's resolution setting.
  m_tableFont.setPixelSize(TABLE_FONT_PIXELS);
  m_lblFace->setText(QStringFromCp1251(CurrentStyleFace));
  m_editChars->setFont(m_tableFont);
  // The run must be in m_strChars before the exchange below, which shows whatever that member
  // holds.
  m_strChars = TableCharacters();
  DoDataExchange(false);
}

void CSymbolTableDlg::OnCopy() {
  if (m_editChars->textCursor().hasSelection()) m_editChars->copy();
}
