#include "tools/filter_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QList>
#include <QPalette>
#include <utility>

#include "tools/permitted_chars.h"
#include "tools/typed_chars.h"

template <class Edit>
CFilterEditOf<Edit>::CFilterEditOf(QWidget* parent) : Edit(parent) {
  QPalette palette = this->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Text, m_textColor);
    palette.setBrush(group, QPalette::Base, m_backBrush);
  }
  this->setPalette(palette);
}

template <class Edit>
void CFilterEditOf<Edit>::SetAllowedChars(std::string list) {
  m_allowed = std::move(list);
}

template <class Edit>
bool CFilterEditOf<Edit>::Permits(const QKeyEvent& event) const {
  for (const char32_t typed : TypedChars(event)) {
    if (!IsCharPermitted(m_allowed, typed)) return false;
  }
  return true;
}

template <class Edit>
void CFilterEditOf<Edit>::keyPressEvent(QKeyEvent* event) {
  if (!Permits(*event)) {
    event->accept();
    return;
  }
  Edit::keyPressEvent(event);
}

template <class Edit>
void CFilterEditOf<Edit>::inputMethodEvent(QInputMethodEvent* event) {
  QString permitted;
  for (const uint typed : event->commitString().toUcs4()) {
    const auto codePoint = static_cast<char32_t>(typed);
    if (IsCharPermitted(m_allowed, codePoint)) permitted.append(QString::fromUcs4(&codePoint, 1));
  }
  if (permitted == event->commitString()) {
    Edit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(permitted, event->replacementStart(), event->replacementLength());
  Edit::inputMethodEvent(&filtered);
  event->accept();
}

template class CFilterEditOf<QLineEdit>;
template class CFilterEditOf<QPlainTextEdit>;
