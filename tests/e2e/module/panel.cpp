#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "host/acedads.h"
#include "host/acutads.h"
#include "host/adui.h"
#include "test_module.h"

namespace {

class Panel : public CAcUiDialog {
public:
    Panel() : CAcUiDialog(100, adsw_acadMainWnd())
    {
        setWindowTitle("Test panel");
        auto* layout = new QVBoxLayout(this);
        auto* tool = new QToolButton(this);
        tool->setProperty("controlId", 200);
        tool->setText("Menu");
        tool->setPopupMode(QToolButton::MenuButtonPopup);
        auto* menu = new QMenu(tool);
        menu->addAction("First")->setData(300);
        menu->addAction("Second")->setData(301);
        tool->setMenu(menu);
        connect(menu, &QMenu::triggered, this,
                [this](QAction* item) { m_text->setText(QString("item %1").arg(item->data().toInt())); });
        m_text = new QLineEdit(this);
        m_text->setProperty("controlId", 100);
        auto* pick = new QPushButton("Pick", this);
        pick->setProperty("controlId", 101);
        pick->setAutoDefault(false);
        connect(pick, &QPushButton::clicked, this, [this] { Pick(); });
        auto* close = new QPushButton("Close", this);
        close->setProperty("controlId", 102);
        close->setAutoDefault(false);
        close->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{tool, m_text, pick, close})
            layout->addWidget(w);
    }

private:
    // An editor command inside the dialog: the point comes from the drawing editor.
    void Pick()
    {
        BeginEditorCommand();
        ads_point at;
        const int status = acedGetPoint(nullptr, "\nPanel point: ", at);
        if (status != RTNORM) {
            EndDialog(IDCANCEL);
            return;
        }
        CompleteEditorCommand(true);
        m_text->setText(QString("%1,%2").arg(at[0]).arg(at[1]));
    }

    QLineEdit* m_text;
};

}  // namespace

void PanelCommand()
{
    Panel panel;
    const int result = panel.DoModal();
    acutPrintf("\nPanel closed with %d.", result);
}
