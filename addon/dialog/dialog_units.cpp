#include "dialog/dialog_units.h"

#include <QFontMetrics>
#include <QString>

namespace {

// units * base / divisor, rounded to the nearest pixel.
int Scale(int units, int base, int divisor) {
  const long long product = static_cast<long long>(units) * base;
  const long long half = divisor / 2;
  return static_cast<int>(product >= 0 ? (product + half) / divisor : (product - half) / divisor);
}

}  // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  // The average width is measured over the 52 letters and rounded to the nearest pixel.
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return DialogBaseUnits{(letters / 26 + 1) / 2, metrics.height()};
}

int DialogUnitsToPixelsX(int units, DialogBaseUnits base) { return Scale(units, base.x, 4); }
int DialogUnitsToPixelsY(int units, DialogBaseUnits base) { return Scale(units, base.y, 8); }

QRect DialogUnitsToPixels(int x, int y, int cx, int cy, DialogBaseUnits base) {
  return QRect(DialogUnitsToPixelsX(x, base), DialogUnitsToPixelsY(y, base), DialogUnitsToPixelsX(cx, base),
               DialogUnitsToPixelsY(cy, base));
}
