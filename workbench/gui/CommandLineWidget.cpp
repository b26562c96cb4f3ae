/*
 * Shows the transcript in a read-only history above a one-line input, and passes each entered line
 * on through lineEntered. appendTranscript moves finished lines to the history and keeps the
 * unfinished rest in m_openLine, which showPrompt puts before the input in place of the waiting
 * prompt. submit stores the typed lines, and eventFilter turns Up and Down into calls of recall,
 * which walks through them.
 */
#include "workbench/gui/CommandLineWidget.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace wb::gui {

CommandLineWidget::CommandLineWidget(QWidget* parent)
    : QWidget(parent), m_history(new QPlainTextEdit(this)), m_prompt(new QLabel(this)), m_input(new QLineEdit(this))
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_history->setReadOnly(true);
    m_history->setFont(fixed);
    m_history->setMaximumBlockCount(HISTORY_LINES);
    // Tab does not stop at the history, but a click still lets its text be selected.
    m_history->setFocusPolicy(Qt::ClickFocus);
    m_history->setObjectName(QStringLiteral("commandHistory"));
    m_prompt->setFont(fixed);
    m_prompt->setObjectName(QStringLiteral("commandPrompt"));
    m_input->setFont(fixed);
    m_input->setFrame(false);
    m_input->setObjectName(QStringLiteral("commandInput"));
    m_input->installEventFilter(this);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 4, 2);
    row->setSpacing(0);
    row->addWidget(m_prompt);
    row->addWidget(m_input, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_history, 1);
    column->addLayout(row);

    connect(m_input, &QLineEdit::returnPressed, this, &CommandLineWidget::submit);
}

void CommandLineWidget::appendTranscript(const QString& text)
{
    // Text may arrive in pieces. "Done\nPick" sends "Done" to the history and leaves "Pick" as the
    // prompt; a following " point\n" completes that line and moves it up as well.
    m_openLine += text;
    const qsizetype lastBreak = m_openLine.lastIndexOf(QLatin1Char('\n'));
    if (lastBreak >= 0) {
        // appendPlainText starts a paragraph of its own: the lines go in without their last break.
        m_history->appendPlainText(m_openLine.left(lastBreak));
        m_openLine.remove(0, lastBreak + 1);
        m_history->verticalScrollBar()->setValue(m_history->verticalScrollBar()->maximum());
    }
    showPrompt();
}

void CommandLineWidget::setWaitingPrompt(const QString& prompt)
{
    // Only the prompt's last line stands before the input; the lines before it are history.
    m_waiting = prompt.mid(prompt.lastIndexOf(QLatin1Char('\n')) + 1);
    showPrompt();
}

void CommandLineWidget::showPrompt() { m_prompt->setText(m_openLine.isEmpty() ? m_waiting : m_openLine); }

void CommandLineWidget::clearInput() { m_input->clear(); }

void CommandLineWidget::appendNote(const QString& text)
{
    // Escaped because appendHtml would otherwise read a "<" in the note as markup.
    m_history->appendHtml(QStringLiteral("<span style=\"color:gray\">%1</span>").arg(text.toHtmlEscaped()));
}

void CommandLineWidget::type(const QString& text)
{
    m_input->insert(text);
    focusInput();
}

void CommandLineWidget::submit()
{
    const QString line = m_input->text();
    // An empty line is emitted below but not stored, and a line repeated at once is stored a
    // single time.
    if (!line.isEmpty() && (m_typed.isEmpty() || m_typed.back() != line))
        m_typed.push_back(line);
    m_recalled = 0;
    // Cleared before the signal, so that text a receiver puts into the input is not wiped
    // afterwards.
    m_input->clear();
    emit lineEntered(line);
}

void CommandLineWidget::focusInput() { m_input->setFocus(Qt::OtherFocusReason); }

QString CommandLineWidget::history() const { return m_history->toPlainText(); }
QString CommandLineWidget::prompt() const { return m_prompt->text(); }
QString CommandLineWidget::input() const { return m_input->text(); }

void CommandLineWidget::recall(int step)
{
    if (m_typed.isEmpty())
        return;
    // m_recalled counts back from the newest line, 0 being the empty input. After A, B and C, Up
    // shows C (index 3 - 1), then B, then A and stays there. Text typed but not entered is
    // replaced and does not come back.
    m_recalled = std::clamp(m_recalled + step, 0, static_cast<int>(m_typed.size()));
    m_input->setText(m_recalled == 0 ? QString() : m_typed[m_typed.size() - m_recalled]);
}

bool CommandLineWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_input && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        // Returning true keeps the key from the line edit, even when there is nothing to recall.
        case Qt::Key_Up: recall(1); return true;
        case Qt::Key_Down: recall(-1); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace wb::gui
