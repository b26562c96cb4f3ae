/*
 * Marks unknown and wrong-layout words in the panel's text line and offers corrections through the
 * context menu and the keyboard. Document changes go to OnContentsChange, which drops or shifts
 * the stored findings and has Recheck examine the changed stretch; ShowMarks then turns m_findings
 * into coloured marks. The menu items and the key filter take a finding from that list and pass it
 * to Replace, which edits the panel's text. No checking happens until Begin has created m_check,
 * so the menu, key and change handlers test it first.
 */
#include "dialog/text_line_spelling.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTextDocument>
#include <algorithm>
#include <string>
#include <string_view>

#include "dialog/dialog_toolbar.h"
#include "dialog/spelling_dictionaries.h"
#include "dialog/zendry_dlg.h"
#include "host/acutads.h"
#include "resources/resource_ids.h"
#include "shell/spelling_settings.h"
#include "tools/cp1251_literal.h"
#include "tools/cp1251_qstring.h"
#include "tools/text_line_edit.h"

namespace {

constexpr int NEIGHBOURHOOD = 64;     // characters looked at beyond a change, up to a space
constexpr std::size_t SUGGESTIONS = 5;
const QColor UNKNOWN_MARK(0xE0, 0x00, 0x00);
const QColor LAYOUT_MARK(0x00, 0x40, 0xF0);

bool IsSpace(QChar c) { return c.isSpace() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

// characterCount includes the final paragraph separator, so an empty document counts 1 and gives 0
// here.
int TextLength(const QTextDocument& document) { return std::max(0, document.characterCount() - 1); }

// The position just past the word: start 3 and length 5 give 8.
int End(const spelling::WordFinding& finding) { return static_cast<int>(finding.start + finding.length); }

QString QStringOf(const std::u16string& text) { return QString::fromStdU16String(text); }

}  // namespace

TextLineSpelling::TextLineSpelling(CZendryDlg& panel, CTextLineEdit& line)
    : m_panel(panel), m_line(line), m_personal(spelling::PersonalWordsFile()) {
  // Read once here, so a changed setting takes effect with the next object.
  m_fixOnSpace = ReadSpellingSettings().fixLayoutOnSpace;
  m_line.installEventFilter(this);
  m_line.SetMenuHook([this](QMenu& menu, int position) { AddMenuItems(menu, position); });
  connect(m_line.document(), &QTextDocument::contentsChange, this, &TextLineSpelling::OnContentsChange);
  // m_typedAt is the caret position right after typed text, or -1. While it holds, the word ending
  // there stays unmarked; moving the caret away brings its mark back.
  connect(&m_line, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (m_typedAt >= 0 && m_line.textCursor().position() != m_typedAt) {
      m_typedAt = -1;
      ShowMarks();
    }
  });
  SpellingDictionaries& dictionaries = SpellingDictionaries::Instance();
  // The callback also comes when nothing was loaded; Ready is then null and the line stays
  // unmarked.
  dictionaries.WhenReady(this, [this, &dictionaries] {
    if (const spelling::Dictionaries* ready = dictionaries.Ready()) Begin(*ready);
  });
}

// The hook captures this object, so it has to be taken off while the line still exists.
TextLineSpelling::~TextLineSpelling() {
  m_line.SetMenuHook({});
  m_line.SetMarks({});
}

void TextLineSpelling::Begin(const spelling::Dictionaries& dictionaries) {
  m_check = std::make_unique<spelling::WordCheck>(dictionaries, &m_personal);
  Recheck(0, TextLength(*m_line.document()));
}

void TextLineSpelling::OnContentsChange(int from, int removed, int added) {
  if (m_check == nullptr) return;
  const int delta = added - removed;
  // Findings that overlap or merely touch the change are dropped, since the edit may have altered
  // their word. Typing one character at 6 drops a finding over 2 to 6, which may have grown, while
  // one starting at 10 stays and moves to 11 below.
  std::erase_if(m_findings, [&](const spelling::WordFinding& f) {
    return End(f) >= from && static_cast<int>(f.start) <= from + removed;
  });
  for (spelling::WordFinding& f : m_findings) {
    if (static_cast<int>(f.start) > from) f.start = static_cast<std::size_t>(static_cast<int>(f.start) + delta);
  }
  const int caret = m_line.textCursor().position();
  // Only a pure insertion ending at the caret counts as typing; after a deletion or a change
  // elsewhere the marks show at once.
  m_typedAt = removed == 0 && added > 0 && caret == from + added ? caret : -1;
  Recheck(from, from + added);
}

// Needs m_check. Widens the stretch to whole words, so that a change inside a word checks all of
// it: in "ab cde fg", 4 to 5 becomes 3 to 6, the word "cde". The limits keep a very long run
// without spaces from being scanned whole on each keystroke.
void TextLineSpelling::Recheck(int from, int to) {
  const QTextDocument& document = *m_line.document();
  const int length = TextLength(document);
  int start = std::clamp(from, 0, length);
  int end = std::clamp(to, start, length);
  for (const int limit = std::max(0, start - NEIGHBOURHOOD); start > limit && !IsSpace(document.characterAt(start - 1));) --start;
  for (const int limit = std::min(length, end + NEIGHBOURHOOD); end < limit && !IsSpace(document.characterAt(end));) ++end;

  std::u16string text;
  text.reserve(static_cast<std::size_t>(end - start));
  for (int i = start; i < end; ++i) {
    const QChar c = document.characterAt(i);
    // Each character yields exactly one, so an offset in this text plus start is the position in
    // the document.
    text.push_back(IsSpace(c) ? u' ' : c.unicode());
  }
  // Old findings inside the stretch go first, or the new check would enter them twice.
  std::erase_if(m_findings, [&](const spelling::WordFinding& f) { return End(f) > start && static_cast<int>(f.start) < end; });
  std::vector<spelling::WordFinding> found = m_check->Check(text);
  for (spelling::WordFinding& f : found) f.start += static_cast<std::size_t>(start);
  // The findings stay in order: those of the stretch go where it stands.
  const auto at = std::lower_bound(m_findings.begin(), m_findings.end(), static_cast<std::size_t>(start),
                                   [](const spelling::WordFinding& f, std::size_t position) { return f.start < position; });
  m_findings.insert(at, std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  ShowMarks();
}

void TextLineSpelling::ShowMarks() {
  std::vector<TextLineMark> marks;
  for (const spelling::WordFinding& f : m_findings) {
    if (m_typedAt >= 0 && End(f) == m_typedAt) continue;
    marks.push_back({static_cast<int>(f.start), static_cast<int>(f.length),
                     f.kind == spelling::WordKind::WrongLayout ? LAYOUT_MARK : UNKNOWN_MARK});
  }
  m_line.SetMarks(std::move(marks));
}

// Both ends count as inside, so a caret directly behind the word still finds it.
std::optional<spelling::WordFinding> TextLineSpelling::FindingAt(int position) const {
  for (const spelling::WordFinding& f : m_findings) {
    if (static_cast<int>(f.start) <= position && position <= End(f)) return f;
  }
  return std::nullopt;
}

std::optional<spelling::WordFinding> TextLineSpelling::LastWrongLayoutBefore(int caret) {
  Recheck(caret, caret);  // the word just typed may not be checked yet
  std::optional<spelling::WordFinding> last;
  for (const spelling::WordFinding& f : m_findings) {
    // The findings are in order, so the last match is the nearest one; it may lie well before the
    // caret.
    if (f.kind == spelling::WordKind::WrongLayout && End(f) <= caret) last = f;
  }
  return last;
}

// Works by spelling, so every occurrence in the line loses its mark without a new check.
void TextLineSpelling::Forget(const std::u16string& word) {
  std::erase_if(m_findings, [&](const spelling::WordFinding& f) { return f.word == word; });
  ShowMarks();
}

void TextLineSpelling::AddMenuItems(QMenu& menu, int position) {
  if (m_check == nullptr) return;
  const std::optional<spelling::WordFinding> finding = FindingAt(position);
  if (!finding) return;
  // Null for an empty menu, in which case insertAction appends. Otherwise the new items stand
  // above the line's own, in the order they are added.
  QAction* lineItems = menu.actions().value(0);
  const auto add = [&](const QString& text, auto chosen) {
    auto* item = new QAction(text, &menu);
    connect(item, &QAction::triggered, this, chosen);
    menu.insertAction(lineItems, item);
  };
  for (const std::u16string& suggestion : m_check->Suggestions(*finding, SUGGESTIONS)) {
    // The finding is captured by value, because the list may change before the item is chosen.
    add(QStringOf(suggestion), [this, finding = *finding, suggestion] { Replace(finding, suggestion); });
  }
  add(QStringFromCp1251("Пропустить"_cp1251), [this, word = finding->word] {
    m_check->Accept(word);
    Forget(word);
  });
  add(QStringFromCp1251("Добавить в словарь"_cp1251), [this, word = finding->word] {
    std::string error;
    if (!m_personal.Add(word, error)) {
      // The reason names the file as the file system spells it, in UTF-8.
      acutPrintf("\nНе удалось дополнить словарь %s.\n"_cp1251.data(), Cp1251FromQString(QString::fromStdString(error)).c_str());
    }
    Forget(word);
  });
  menu.insertSeparator(lineItems);
}

// Brings the line into m_strText, splices the word there and shows the result, then writes the
// object and records the new text for undo. A finding that no longer fits the text ends it before
// anything is changed.
void TextLineSpelling::Replace(const spelling::WordFinding& finding, const std::u16string& by) {
  // One character of the line is one byte of the code page: positions carry over.
  const int caret = m_line.textCursor().position();
  m_panel.DoDataExchange(true);
  const std::string replacement = Cp1251FromQString(QStringOf(by));
  // Must precede the comparison: substr throws when the start lies past the end of a text that has
  // become shorter.
  if (finding.start + finding.length > m_panel.m_strText.size()) return;
  // The word must still be where it was found: nothing is written over other text.
  if (QStringFromCp1251(std::string_view(m_panel.m_strText).substr(finding.start, finding.length)) != QStringOf(finding.word)) return;
  m_panel.m_strText.replace(finding.start, finding.length, replacement);
  m_panel.DoDataExchange(false);
  const int start = static_cast<int>(finding.start);
  const int grown = static_cast<int>(replacement.size()) - static_cast<int>(finding.length);
  QTextCursor cursor = m_line.textCursor();
  // Keeps the caret by the same characters. For a word over 3 to 8 replaced by six characters, a
  // caret at 8 moves to 9, while one at 5 stays; inside the word it never passes the new end.
  cursor.setPosition(caret >= End(finding) ? caret + grown : std::min(caret, start + static_cast<int>(replacement.size())));
  m_line.setTextCursor(cursor);
  m_panel.ApplyToEntity();
  if (m_panel.m_pHistory != nullptr) m_panel.m_pHistory->Record(m_panel.m_strText);
  if (m_panel.m_wndToolBar != nullptr) m_panel.m_wndToolBar->EnableButton(ID_UNDO, true);
}

bool TextLineSpelling::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress || m_check == nullptr) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const int caret = m_line.textCursor().position();
  if (key.key() == Qt::Key_Pause) {
    if (const auto finding = LastWrongLayoutBefore(caret)) Replace(*finding, finding->conversion);
    // Pause is consumed even when there was no word to convert.
    return true;
  }
  const bool endsWord = key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  // The filter runs before the line gets the key, so the word is converted first and a space then
  // lands behind it. Repeats of a held key convert nothing.
  if (m_fixOnSpace && endsWord && !key.isAutoRepeat()) {
    // Only the word the key ends: the one directly before the caret.
    if (const auto finding = LastWrongLayoutBefore(caret); finding && End(*finding) == caret) {
      Replace(*finding, finding->conversion);
    }
  }
  return false;
}
