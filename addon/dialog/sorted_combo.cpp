/*
 * Finds the place by linear scan; an equal item goes after those present.
 */
#include "dialog/sorted_combo.h"

void AddSortedItem(QComboBox& combo, const QString& text) {
  int index = 0;
  while (index < combo.count() && QString::compare(combo.itemText(index), text, Qt::CaseInsensitive) <= 0) ++index;
  combo.insertItem(index, text);
}
