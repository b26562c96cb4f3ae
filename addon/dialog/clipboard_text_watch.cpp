/*
 * Caches two flags at each dataChanged signal. The constructor also refreshes once itself, because
 * the signal announces later changes and not what the clipboard already holds.
 */
#include "dialog/clipboard_text_watch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

ClipboardTextWatch::ClipboardTextWatch(QObject* parent) : QObject(parent) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    connect(clipboard, &QClipboard::dataChanged, this, &ClipboardTextWatch::Refresh);
  }
  Refresh();
}

void ClipboardTextWatch::Refresh() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  m_available = clipboard != nullptr;
  const QMimeData* data = m_available ? clipboard->mimeData() : nullptr;
  m_holdsText = data != nullptr && data->hasText();
}
