#pragma once
// The add-on's pictures: toolbar images (14 x 14), the bitmaps of the offset buttons and of the
// symbol table's copy button (16 x 16) and the panel's icon. Each is drawn on light grey, which a
// toolbar or button shows as its own face colour.

#include <QPixmap>

// The light grey of the pictures' background.
inline constexpr unsigned PICTURE_BACKGROUND_RGB = 0xC0C0C0;

// The picture of that toolbar command or bitmap/icon resource, the grey background made
// transparent; a null pixmap for a number without a picture.
QPixmap LoadPicture(int id);
