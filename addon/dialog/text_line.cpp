#include "dialog/text_line.h"

#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>

#include "tools/cp1251.h"
#include "tools/cp1251_qstring.h"

namespace {

constexpr char16_t PARAGRAPH_SEPARATOR = 0x2029;
constexpr char16_t LINE_SEPARATOR = 0x2028;

bool IsLineBreak(char16_t c) { return c == PARAGRAPH_SEPARATOR || c == LINE_SEPARATOR || c == u'\n'; }

}  // namespace

std::string TextLineText(const QPlainTextEdit& line) {
  // The raw text keeps a no-break space as it is; only the line breaks are the document's own.
  QString text = line.document()->toRawText();
  for (QChar& c : text) {
    if (IsLineBreak(c.unicode())) c = u'\n';
  }
  return Cp1251FromQString(text);
}

void ShowTextLineText(QPlainTextEdit& line, std::string_view text) {
  // The same text is not set again: the caret and the selection stay where they are, as a
  // window text set to what it already holds leaves them.
  if (TextLineText(line) == text) return;
  const QSignalBlocker quiet(&line);
  line.setPlainText(QStringFromCp1251(text));
}

void EscapeUnencodableCharacters(QPlainTextEdit& line) {
  const QString text = line.document()->toRawText();
  bool unencodable = false;
  for (const QChar c : text) {
    if (!IsLineBreak(c.unicode()) && UnicodeToCp1251(c.unicode()) < 0) unencodable = true;
  }
  if (!unencodable) return;

  const QSignalBlocker quiet(&line);
  QTextCursor caret = line.textCursor();
  for (int position = static_cast<int>(text.size()) - 1; position >= 0; --position) {
    const char16_t c = text[position].unicode();
    if (IsLineBreak(c) || UnicodeToCp1251(c) >= 0) continue;
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c));
    QTextCursor replace(line.document());
    replace.setPosition(position);
    replace.setPosition(position + 1, QTextCursor::KeepAnchor);
    replace.insertText(QString::fromLatin1(escape));
  }
  line.setTextCursor(caret);
}

void ReplaceControlCharacters(QPlainTextEdit& line, const QString& lineBreak) {
  const QString text = line.document()->toRawText();
  const auto isControl = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || IsLineBreak(c.unicode()); };
  if (std::none_of(text.begin(), text.end(), isControl)) return;

  const int caret = line.textCursor().position();
  QString clean;
  int cleanCaret = 0;
  for (int i = 0; i < text.size(); ++i) {
    if (i == caret) cleanCaret = static_cast<int>(clean.size());
    const QChar c = text[i];
    if (IsLineBreak(c.unicode()) || c == u'\r') {
      // A CR LF pair is one break.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      clean += lineBreak;
    } else if (c == u'\t') {
      clean += u' ';  // a tab of a pasted table keeps its words apart
    } else if (!isControl(c)) {
      clean += c;
    }
  }
  if (caret >= text.size()) cleanCaret = static_cast<int>(clean.size());
  const QSignalBlocker quiet(&line);
  line.setPlainText(clean);
  QTextCursor cursor = line.textCursor();
  cursor.setPosition(cleanCaret);
  line.setTextCursor(cursor);
}
