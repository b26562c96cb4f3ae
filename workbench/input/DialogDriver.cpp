#include "workbench/input/DialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest/QTest>
#include <algorithm>

#include "workbench/input/KeyNames.h"
#include "workbench/input/Script.h"

namespace wb::input {
namespace {

constexpr const char* CONTROL_ID = "controlId";

int idOf(const QObject* o)
{
    const QVariant id = o->property(CONTROL_ID);
    return id.isValid() ? id.toInt() : 0;
}

std::string quoted(const QString& text)
{
    QString out = "\"";
    for (const QChar c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return (out + "\"").toStdString();
}

std::string states(const QWidget& w)
{
    std::string s = w.isEnabled() ? " enabled" : " disabled";
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w); b && b->isCheckable())
        s += b->isChecked() ? " checked" : " unchecked";
    if (!w.isVisibleTo(w.window()))
        s += " hidden";
    return s;
}

std::string selection(int start, int end) { return " selection " + std::to_string(start) + "-" + std::to_string(end); }

std::string describe(const QWidget& w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(&w)) {
        const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        const int end = e->hasSelectedText() ? e->selectionEnd() : e->cursorPosition();
        return " edit " + quoted(e->text()) + selection(start, end);
    }
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(&w))
        return " edit " + quoted(e->toPlainText()) +
               selection(e->textCursor().selectionStart(), e->textCursor().selectionEnd());
    if (const auto* e = qobject_cast<const QTextEdit*>(&w))
        return " edit " + quoted(e->toPlainText()) +
               selection(e->textCursor().selectionStart(), e->textCursor().selectionEnd());
    if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
        std::string s = " combo " + quoted(c->currentText());
        if (const QLineEdit* e = c->lineEdit())
            s += e->hasSelectedText() ? selection(e->selectionStart(), e->selectionEnd())
                                      : selection(e->cursorPosition(), e->cursorPosition());
        return s + " items " + std::to_string(c->count());
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        return " button " + quoted(b->text());
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        return " label " + quoted(l->text());
    return std::string(" ") + w.metaObject()->className();
}

// The dialog the user works in is the active window. Offscreen, a dialog that was hidden (for an
// editor command) or covered (by a message box) is not active again by itself, and neither
// show() nor activateWindow() makes it so; its focus control then receives no keys.
void activate(QWidget* window)
{
    if (!window->isActiveWindow())
        QApplication::setActiveWindow(window);
}

// The widget keys go to: the focused one when it is in the dialog, else the dialog.
QWidget* keyTarget(QWidget* dialog)
{
    activate(dialog);
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == dialog || dialog->isAncestorOf(focus)) ? focus : dialog;
}

QWidget* dialogOrPopup()
{
    if (QMenu* popup = DialogDriver::openPopup())
        return popup;
    return DialogDriver::openDialog();
}

Refusal noDialog() { return std::string("no dialog is open"); }

Refusal missing(int id) { return "the dialog has no control " + std::to_string(id); }

// The open dialog's control `id` when a user could act on it; otherwise null, with why not.
QWidget* usableControl(int id, Refusal& why)
{
    if (!DialogDriver::openDialog()) {
        why = noDialog();
        return nullptr;
    }
    QWidget* w = DialogDriver::control(id);
    if (!w)
        why = missing(id);
    else if (!w->isEnabled())
        why = "control " + std::to_string(id) + " is disabled";
    return why ? nullptr : w;
}

QRect arrowRect(QToolButton& button)
{
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.features = QStyleOptionToolButton::MenuButtonPopup;
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    option.rect = button.rect();
    return button.style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, &button);
}

QAction* findItem(const QMenu& menu, int id)
{
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->data().isValid() && action->data().toInt() == id)
            return action;
    return nullptr;
}

}  // namespace

QWidget* DialogDriver::openDialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

QMenu* DialogDriver::openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QWidget* DialogDriver::control(int id)
{
    QWidget* dialog = openDialog();
    if (!dialog)
        return nullptr;
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (idOf(w) == id)
            return w;
    return nullptr;
}

Refusal DialogDriver::type(const std::string& utf8)
{
    QWidget* dialog = openDialog();
    if (!dialog)
        return noDialog();
    QWidget* target = keyTarget(dialog);
    if (target == dialog)
        return std::string("no control of the dialog has the focus (use @focus ID)");
    // Every character goes as one key event carrying its text, keyed by its upper-case code point
    // as the keyboard reports letters: QTest's own character-to-key mapping aborts on a character
    // it has no key for, and a character beyond the BMP must arrive whole, not as two halves.
    const QList<uint> characters = QString::fromStdString(utf8).toUcs4();
    for (const char32_t c : characters)
        if (c != U'\t' && isControlCharacter(c))
            return "cannot type the control character " + codePointName(c) + " (use @key for keys)";
    for (const char32_t c : characters) {
        if (c == U'\t')
            QTest::keyClick(target, Qt::Key_Tab);
        else
            QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(QChar::toUpper(c)),
                                QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
    return std::nullopt;
}

Refusal DialogDriver::key(const std::string& keys)
{
    const auto press = parseKey(keys);
    if (!press)
        return "unknown key \"" + keys + "\"";
    QWidget* target = dialogOrPopup();
    if (!target)
        return noDialog();
    QTest::keyClick(qobject_cast<QMenu*>(target) ? target : keyTarget(target), press->key, press->modifiers);
    return std::nullopt;
}

Refusal DialogDriver::escape()
{
    QWidget* target = dialogOrPopup();
    if (!target)
        return noDialog();
    QTest::keyClick(qobject_cast<QMenu*>(target) ? target : keyTarget(target), Qt::Key_Escape);
    return std::nullopt;
}

Refusal DialogDriver::focus(int id)
{
    Refusal why;
    QWidget* w = usableControl(id, why);
    if (!w)
        return why;
    activate(w->window());
    w->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

Refusal DialogDriver::click(int id)
{
    Refusal why;
    QWidget* w = usableControl(id, why);
    if (!w)
        return why;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->click();
        return std::nullopt;
    }
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    return std::nullopt;
}

Refusal DialogDriver::dropDown(int id)
{
    if (!openDialog())
        return noDialog();
    auto* button = qobject_cast<QToolButton*>(control(id));
    if (!button)
        return "the dialog has no toolbar button " + std::to_string(id);
    if (button->popupMode() != QToolButton::MenuButtonPopup)
        return "toolbar button " + std::to_string(id) + " has no drop-down arrow";
    if (!button->isEnabled())
        return "toolbar button " + std::to_string(id) + " is disabled";
    QTest::mouseClick(button, Qt::LeftButton, {}, arrowRect(*button).center());
    return std::nullopt;
}

Refusal DialogDriver::chooseMenuItem(int id)
{
    QMenu* popup = openPopup();
    if (!popup)
        return std::string("no menu is open");
    QAction* item = findItem(*popup, id);
    if (!item)
        return "the open menu has no item " + std::to_string(id);
    if (!item->isEnabled())
        return "menu item " + std::to_string(id) + " is disabled";
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
    return std::nullopt;
}

std::string DialogDriver::show()
{
    if (QMenu* popup = openPopup()) {
        std::string out = "menu " + quoted(popup->title()) + "\n";
        for (QAction* a : popup->actions()) {
            if (a->isSeparator())
                continue;
            out += std::to_string(a->data().toInt()) + " " + quoted(a->text()) +
                   (a->isEnabled() ? " enabled" : " disabled") + (a->isChecked() ? " checked" : "") + "\n";
        }
        return out;
    }
    QWidget* dialog = openDialog();
    if (!dialog)
        return {};
    std::string out = "dialog " + quoted(dialog->windowTitle()) + "\n";
    if (const auto* box = qobject_cast<QMessageBox*>(dialog))
        out += "message " + quoted(box->text()) + "\n";
    std::vector<QWidget*> controls, toolbar;
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (idOf(w) != 0)
            (qobject_cast<QToolButton*>(w) ? toolbar : controls).push_back(w);
    std::stable_sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) { return idOf(a) < idOf(b); });
    for (QWidget* w : controls)
        out += std::to_string(idOf(w)) + describe(*w) + states(*w) + "\n";
    for (QWidget* w : toolbar)
        out += "toolbar " + std::to_string(idOf(w)) + states(*w) + "\n";
    return out;
}

}  // namespace wb::input
