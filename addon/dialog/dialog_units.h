#pragma once
// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down, so a template keeps its proportions whatever the font.

#include <QFont>
#include <QRect>

struct DialogBaseUnits {
  int x = 0;  // average character width, pixels
  int y = 0;  // character height, pixels
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

int DialogUnitsToPixelsX(int units, DialogBaseUnits base);
int DialogUnitsToPixelsY(int units, DialogBaseUnits base);
QRect DialogUnitsToPixels(int x, int y, int cx, int cy, DialogBaseUnits base);
