#pragma once
// Whether the clipboard holds text, kept up to date as the clipboard changes, so that the panel
// can ask on every event without touching the clipboard's data.

#include <QObject>

class ClipboardTextWatch : public QObject {
  Q_OBJECT

 public:
  explicit ClipboardTextWatch(QObject* parent = nullptr);

  // False when there is no clipboard to ask.
  bool CanRead() const { return m_available; }
  bool HoldsText() const { return m_holdsText; }

 private:
  void Refresh();

  bool m_available = false;
  bool m_holdsText = false;
};
