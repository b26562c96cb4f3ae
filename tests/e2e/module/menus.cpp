#include <QMenu>
#include <memory>

#include "host/acapdoc.h"
#include "host/acedui.h"
#include "host/rxregistry.h"
#include "test_module.h"

namespace {

class Menu : public AcEdUIContext {
public:
    explicit Menu(Adesk::UInt32 item) : m_item(item)
    {
        m_popup = m_menu.addMenu("E2E");
        m_popup->addAction("Make text")->setData(item);
    }
    void* getMenuContext(const AcRxClass*, const AcDbObjectIdArray&) override { return &m_popup; }
    void onCommand(Adesk::UInt32 id) override
    {
        if (id == m_item)
            acDocManagerPtr()->sendStringToExecute(acDocManagerPtr()->curDocument(), "COUNTSEL ", true, false, true);
    }

private:
    Adesk::UInt32 m_item;
    QMenu m_menu;
    QMenu* m_popup;
};

class Reactor : public AcEditorReactor {
public:
    void beginDoubleClick(const AcGePoint3d&) override
    {
        acDocManagerPtr()->sendStringToExecute(acDocManagerPtr()->curDocument(), "_CNT\n", false, false, false);
    }
};

std::unique_ptr<Menu>& textMenu()
{
    static std::unique_ptr<Menu> menu;
    return menu;
}

std::unique_ptr<Menu>& defaultMenu()
{
    static std::unique_ptr<Menu> menu;
    return menu;
}

}  // namespace

AcEdUIContext* TextMenu()
{
    if (!textMenu())
        textMenu() = std::make_unique<Menu>(500);
    return textMenu().get();
}

AcEdUIContext* DefaultMenu()
{
    if (!defaultMenu())
        defaultMenu() = std::make_unique<Menu>(501);
    return defaultMenu().get();
}

AcEditorReactor* TestReactor()
{
    static Reactor reactor;
    return &reactor;
}

void ReleaseMenus()
{
    textMenu().reset();
    defaultMenu().reset();
}
