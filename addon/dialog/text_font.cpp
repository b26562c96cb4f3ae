// The text line in the TrueType face of the current style, so the user sees the characters the
// drawing will show.
#include <QFont>

#include "dialog/current_style_font.h"
#include "dialog/zendry_dlg.h"
#include "drawing/current_text.h"
#include "drawing/style_records.h"
#include "tools/cp1251_qstring.h"

namespace {

constexpr int TEXT_LINE_FONT_PIXELS = 12;

}  // namespace

void CZendryDlg::BuildTextFont() {
  m_styleId = StyleIdByName(CurrentText.styleName);
  std::string face;
  GetStyleTypeface(face, m_styleId);
  if (face.empty()) {
    // An SHX style: the line keeps the font it has.
    CurrentStyleFace.clear();
    return;
  }
  int charset = 0;
  GetStyleCharset(charset, m_styleId);
  if (m_pTextFont != nullptr && face == CurrentStyleFace && charset == CurrentStyleCharset) return;
  CurrentStyleFace = face;
  CurrentStyleCharset = charset;
  auto textFont = std::make_unique<QFont>(font());
  textFont->setPixelSize(TEXT_LINE_FONT_PIXELS);
  textFont->setFamily(QStringFromCp1251(face));
  m_pTextFont = std::move(textFont);
  m_editText->setFont(*m_pTextFont);
}
