#pragma once
// The text line's spelling: a red wavy mark under a word no enabled dictionary knows, a blue one
// under a word whose conversion to the other keyboard layout is a word. Each change of the line
// checks only the words around it, so the marks cost a keystroke nothing on a long line. The
// word being typed is marked once the caret leaves it. A right click on a marked word offers
// suggestions above the line's own menu items; Pause/Break converts the last blue word before
// the caret; each replacement is one step of the text history, written into the drawing like
// any edit.

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "spelling/personal_words.h"
#include "spelling/word_check.h"

class CTextLineEdit;
class CZendryDlg;
class QMenu;

class TextLineSpelling : public QObject {
 public:
  TextLineSpelling(CZendryDlg& panel, CTextLineEdit& line);
  ~TextLineSpelling() override;

  // Whether the dictionaries are loaded and the line is being checked.
  bool IsChecking() const { return m_check != nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Begin(const spelling::Dictionaries& dictionaries);
  void OnContentsChange(int from, int removed, int added);
  // Checks the words of [from, to) widened to the spaces around it, in place of their marks.
  void Recheck(int from, int to);
  void ShowMarks();
  void AddMenuItems(QMenu& menu, int position);
  // Drops the marks of a word that is now known.
  void Forget(const std::u16string& word);
  // The word at `position`, or the last one of the other layout ending at or before it.
  std::optional<spelling::WordFinding> FindingAt(int position) const;
  std::optional<spelling::WordFinding> LastWrongLayoutBefore(int caret);
  // Writes `by` in place of the finding's word as one step of the history.
  void Replace(const spelling::WordFinding& finding, const std::u16string& by);

  CZendryDlg& m_panel;
  CTextLineEdit& m_line;
  spelling::PersonalWords m_personal;
  std::unique_ptr<spelling::WordCheck> m_check;
  std::vector<spelling::WordFinding> m_findings;  // in the line's positions, by start
  bool m_fixOnSpace = false;
  int m_typedAt = -1;  // the caret after typing: the word ending there is not marked yet
};
