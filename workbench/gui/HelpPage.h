// The workbench's own short help (F1): the commands it knows, the keys of the window, and the
// ways to the add-on's panel. One page, in the user's language.
#pragma once
#include <QCoreApplication>

class QDialog;
class QWidget;

namespace wb::gui {

class HelpPage {
    Q_DECLARE_TR_FUNCTIONS(HelpPage)
public:
    // The page as HTML.
    static QString html();
    // Shows the page beside the window (not modal: the drawing stays usable); the same window
    // again when it is open already.
    static QDialog* show(QWidget* parent);
};

}  // namespace wb::gui
