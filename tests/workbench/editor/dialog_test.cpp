// The host's dialog base: an editor command hides the dialog without ending its modal loop, and a
// dialog that ends inside one completes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <vector>

#include "host/adui.h"

namespace {

class Panel : public CAcUiDialog {
public:
    Panel() : CAcUiDialog(8003) { m_edit = new QLineEdit(this); }
    std::vector<std::string> calls;
    int exchanges = 0;

protected:
    void DoDataExchange(bool save) override
    {
        ++exchanges;
        calls.push_back(save ? "read" : "show");
    }
    bool OnInitDialog() override
    {
        calls.push_back("init");
        return CAcUiDialog::OnInitDialog();
    }
    void OnCancel() override
    {
        calls.push_back("cancel");
        CAcUiDialog::OnCancel();
    }

private:
    QLineEdit* m_edit;
};

// Runs the steps one after another from inside the dialog's modal loop; nothing runs once it is
// gone.
class Steps {
public:
    explicit Steps(std::vector<std::function<void()>> steps) : m_steps(std::move(steps)) { next(); }

private:
    void next()
    {
        QTimer::singleShot(0, &m_context, [this] {
            if (m_done < m_steps.size()) {
                m_steps[m_done++]();
                next();
            }
        });
    }

    std::vector<std::function<void()>> m_steps;
    std::size_t m_done = 0;
    QObject m_context;
};

TEST(Dialog, EditorCommandHidesTheDialogAndItsLoopGoesOn)
{
    Panel panel;
    bool hiddenDuring = false, shownAfter = false;
    const Steps steps({[&] { panel.BeginEditorCommand(); },
                       [&] { hiddenDuring = !panel.isVisible() && panel.editorCommandActive(); },
                       [&] { panel.CompleteEditorCommand(true); },
                       [&] {
                           shownAfter = panel.isVisible() && !panel.editorCommandActive();
                           panel.EndDialog(8);
                       }});
    EXPECT_EQ(panel.DoModal(), 8);
    EXPECT_TRUE(hiddenDuring);
    EXPECT_TRUE(shownAfter);
    EXPECT_EQ(panel.calls.front(), "init");
    EXPECT_EQ(panel.calls[1], "show");
}

TEST(Dialog, EndingInsideAnEditorCommandCompletesIt)
{
    Panel panel;
    const Steps steps({[&] {
                           panel.BeginEditorCommand();
                           panel.hide();  // the add-on hides it itself as well
                       },
                       [&] { panel.EndDialog(CAdUiBaseDialog::IDCANCEL); }});
    EXPECT_EQ(panel.DoModal(), CAdUiBaseDialog::IDCANCEL);
    EXPECT_FALSE(panel.editorCommandActive());
    EXPECT_FALSE(panel.isVisible());
}

TEST(Dialog, EscapeAndTheCloseBoxReachOnCancel)
{
    for (const bool closeBox : {false, true}) {
        Panel panel;
        const Steps steps({[&] {
            if (closeBox)
                panel.close();
            else
                static_cast<QDialog&>(panel).reject();
        }});
        EXPECT_EQ(panel.DoModal(), CAdUiBaseDialog::IDCANCEL);
        EXPECT_EQ(panel.calls.back(), "cancel");
    }
}

}  // namespace
