// The command line at the foot of the window: the history of the session above (prompts, echoed
// answers and messages exactly as the transcript has them) and below it the line being typed,
// after the prompt that waits, which stands there again after a message interrupted it. Enter
// hands the line over; Up and Down bring back lines typed before. Escape is the window's.
#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string_view>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace wb::gui {

class CommandLineWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int HISTORY_LINES = 5000;

    explicit CommandLineWidget(QWidget* parent = nullptr);

    // Text written to the transcript: complete lines go to the history, the line still open
    // (the waiting prompt) stands before the input.
    void appendTranscript(const QString& text);
    // A line of the window's own above the session (a hint for the user), not the transcript's.
    void appendNote(const QString& text);
    // The prompt that waits for an answer (as the transcript has it; empty: none), shown
    // before the input whenever the transcript's own line is empty.
    void setWaitingPrompt(const QString& prompt);
    void clearInput();
    // Characters typed while the drawing had the focus continue the input line.
    void type(const QString& text);
    // Hands the input line over as if Enter had been pressed in it.
    void submit();
    void focusInput();

    QString history() const;
    // What stands before the input.
    QString prompt() const;
    QString input() const;

signals:
    void lineEntered(const QString& line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recall(int step);
    void showPrompt();

    QPlainTextEdit* m_history;
    QLabel* m_prompt;
    QLineEdit* m_input;
    QString m_openLine;
    QString m_waiting;
    QStringList m_typed;
    int m_recalled = 0;
};

}  // namespace wb::gui
