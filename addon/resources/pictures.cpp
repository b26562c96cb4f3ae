/*
 * Maps command, bitmap and icon numbers to compiled-in X pixmaps and turns one into a QPixmap on
 * request. Commands and resources share a single table, so their numbers must not collide. Nothing
 * is cached: each call builds a new pixmap from the constant data.
 */
#include "resources/pictures.h"

#include <QBitmap>
#include <QColor>
#include <array>

#include "resources/resource_ids.h"

// The pictures themselves, as X pixmaps.
#include "resources/pictures/allsymbols.xpm"
#include "resources/pictures/case.xpm"
#include "resources/pictures/center.xpm"
#include "resources/pictures/copy.xpm"
#include "resources/pictures/copyline.xpm"
#include "resources/pictures/cut.xpm"
#include "resources/pictures/editanother.xpm"
#include "resources/pictures/help.xpm"
#include "resources/pictures/icon.xpm"
#include "resources/pictures/layout.xpm"
#include "resources/pictures/left.xpm"
#include "resources/pictures/newentry.xpm"
#include "resources/pictures/offsetpick.xpm"
#include "resources/pictures/offsetreverse.xpm"
#include "resources/pictures/paste.xpm"
#include "resources/pictures/redo.xpm"
#include "resources/pictures/right.xpm"
#include "resources/pictures/symbolfont.xpm"
#include "resources/pictures/tablecopy.xpm"
#include "resources/pictures/undo.xpm"
#include "resources/pictures/wrap.xpm"

namespace {

// Pairs a number with pixmap data that it only points to and does not own.
struct PictureResource {
  int id;
  const char* const* xpm;
};

// Every button of the panel's toolbar has an entry here; a new button without one would get a null
// pixmap.
constexpr std::array PICTURES = {
    PictureResource{ID_CUT, cut_xpm},
    PictureResource{ID_COPY, copy_xpm},
    PictureResource{ID_PASTE, paste_xpm},
    PictureResource{ID_JUSTIFY_LEFT, left_xpm},
    PictureResource{ID_JUSTIFY_CENTER, center_xpm},
    PictureResource{ID_JUSTIFY_RIGHT, right_xpm},
    PictureResource{ID_TOGGLE_CASE, case_xpm},
    PictureResource{ID_SWITCH_LAYOUT, layout_xpm},
    PictureResource{ID_UNDO, undo_xpm},
    PictureResource{ID_REDO, redo_xpm},
    PictureResource{ID_SYMBOL_FONT_STYLE, symbolfont_xpm},
    PictureResource{ID_ALL_SYMBOLS, allsymbols_xpm},
    PictureResource{ID_COPY_LINE, copyline_xpm},
    PictureResource{ID_LINE_WRAP, wrap_xpm},
    PictureResource{ID_EDIT_ANOTHER, editanother_xpm},
    PictureResource{ID_NEW_ENTRY, newentry_xpm},
    PictureResource{ID_HELP, help_xpm},
    PictureResource{IDB_OFFSET_PICK, offsetpick_xpm},
    PictureResource{IDB_OFFSET_REVERSE, offsetreverse_xpm},
    PictureResource{IDB_COPY, tablecopy_xpm},
    PictureResource{IDI_ZENDRY, icon_xpm},
};

}  // namespace

QPixmap LoadPicture(int id) {
  for (const PictureResource& picture : PICTURES) {
    if (picture.id != id) continue;
    QPixmap pixmap(picture.xpm);
    // Masks out the pixels that are exactly 192, 192, 192. A slightly different grey stays
    // visible, and the same grey used inside a drawing turns transparent as well.
    pixmap.setMask(pixmap.createMaskFromColor(QColor::fromRgb(PICTURE_BACKGROUND_RGB)));
    return pixmap;
  }
  // An unknown number gives a null pixmap, which the caller can test with isNull().
  return {};
}
