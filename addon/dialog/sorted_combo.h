#pragma once
// Items of a sorted combo box: the list keeps itself in order, letter case not counted.

#include <QComboBox>
#include <QString>

void AddSortedItem(QComboBox& combo, const QString& text);
