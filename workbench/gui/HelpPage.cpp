/*
 * Keeps one help dialog per parent widget: the dialog is found again by its object name among the
 * parent's children, so no pointer to it is stored. The page is a single translated HTML string,
 * set when the dialog is made.
 */
#include "workbench/gui/HelpPage.h"

#include <QDialog>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace wb::gui {

// The adjacent literals join into one source string, so the translation is one entry for the whole
// page: after a change to any word here, that entry no longer matches.
QString HelpPage::html()
{
    return tr("<h2>Zendry workbench</h2>"
              "<p>A drawing host for the Zendry text editor. Type a command into the command line at the foot "
              "of the window and press Enter or Space; Escape cancels. Command names are English in every "
              "language.</p>"
              "<h3>Editing text with Zendry</h3>"
              "<ul>"
              "<li>Select a text and type <b>CZD</b>, or type <b>CZD</b> and pick a point for a new text "
              "(Enter instead of a point lets you pick an existing text).</li>"
              "<li>Double-click a TEXT, MTEXT, attribute or dimension.</li>"
              "<li>Right-click a text and choose <b>Зендри</b>, or use the <b>Зендри</b> menu.</li>"
              "<li>In the panel: Enter starts the next line below, F5 a new entry, F4 picks another text in "
              "the drawing; Escape in the text line closes the panel keeping what is written, Escape "
              "elsewhere in the panel takes the edit back.</li>"
              "</ul>"
              "<h3>Commands</h3>"
              "<p><b>LINE</b>, <b>CIRCLE</b>, <b>ARC</b>, <b>RECTANG</b>, <b>POINT</b>, <b>TEXT</b> draw; "
              "<b>ERASE</b>, <b>MOVE</b>, <b>COPY</b>, <b>ROTATE</b>, <b>SCALE</b>, <b>MIRROR</b> change; <b>U</b> undoes and "
              "<b>REDO</b> redoes a whole command; <b>ZOOM</b> (Extents, Window, Previous, Center), "
              "<b>REGEN</b>; <b>STYLE</b>, <b>LAYER</b>, <b>UCS</b>; a system variable's name shows or sets "
              "it.</p>"
              "<h3>Keys</h3>"
              "<p>Ctrl+N new, Ctrl+O open, Ctrl+S save, Ctrl+P print, Ctrl+Z undo, Ctrl+Y redo, Escape cancel, F1 this page, "
              "F8 ORTHO. The wheel zooms at the cursor, the middle button or the arrow keys pan. The keys act "
              "on the drawing wherever the focus is.</p>");
}

QDialog* HelpPage::show(QWidget* parent)
{
    // Without a parent there is nothing to search, so each call makes a new dialog, which the
    // caller has to delete. With one, the dialog is the parent's child and goes with it.
    auto* page = parent ? parent->findChild<QDialog*>(QStringLiteral("helpPage")) : nullptr;
    if (!page) {
        page = new QDialog(parent);
        page->setObjectName(QStringLiteral("helpPage"));
        page->setWindowTitle(tr("Zendry Help"));
        auto* text = new QTextBrowser(page);
        text->setHtml(html());
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(text);
        page->resize(560, 520);
    }
    // Needed for a page found again too: show brings back one that was closed, raise lifts one
    // that lies behind other windows.
    page->show();
    page->raise();
    return page;
}

}  // namespace wb::gui
