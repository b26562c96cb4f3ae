// The workbench speaks English in its code; a translation for the user's language (Russian:
// zendry_ru), built into the library, is installed when there is one, with Qt's own for its
// standard dialogs when the system has it.
#pragma once
#include <QLocale>

namespace wb::gui {

// Installs the translations for `locale`; false when the workbench has none for it.
bool installTranslations(const QLocale& locale = QLocale::system());

}  // namespace wb::gui
