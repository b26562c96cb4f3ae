#include "workbench/render/AciColours.h"

namespace wb::render {

namespace {

// Indexes 10 to 249: 24 hues in steps of 15 degrees, each in five shades of two saturations.
QColor fromHueRing(int index)
{
    const int hue = ((index - 10) / 10) * 15;
    const int shade = (index % 10) / 2;        // 0 brightest … 4 darkest
    const bool pale = (index % 2) == 1;
    static const int kValues[5] = {255, 204, 153, 127, 76};
    return QColor::fromHsv(hue, pale ? 127 : 255, kValues[shade]);
}

}  // namespace

QColor colourOf(const Colour& colour, const QColor& foreground)
{
    if (colour.rgb)
        return QColor::fromRgb(static_cast<QRgb>(*colour.rgb));
    switch (colour.aci) {
    case 1:
        return Qt::red;
    case 2:
        return Qt::yellow;
    case 3:
        return Qt::green;
    case 4:
        return Qt::cyan;
    case 5:
        return Qt::blue;
    case 6:
        return Qt::magenta;
    case 8:
        return QColor(128, 128, 128);
    case 9:
        return QColor(192, 192, 192);
    default:
        break;
    }
    if (colour.aci >= 10 && colour.aci <= 249)
        return fromHueRing(colour.aci);
    if (colour.aci >= 250 && colour.aci <= 255)
        return QColor::fromHsv(0, 0, 51 + (colour.aci - 250) * 41);
    return foreground;
}

}  // namespace wb::render
