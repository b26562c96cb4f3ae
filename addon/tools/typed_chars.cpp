#include "tools/typed_chars.h"

#include <QList>

std::u32string TypedChars(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
      return {};
    default:
      break;
  }
  const auto modifiers = event.modifiers();
  if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && event.key() >= Qt::Key_A &&
      event.key() <= Qt::Key_Z) {
    return std::u32string(1, static_cast<char32_t>(event.key() - Qt::Key_A + 1));
  }
  std::u32string typed;
  for (const uint codePoint : event.text().toUcs4()) typed.push_back(static_cast<char32_t>(codePoint));
  return typed;
}
