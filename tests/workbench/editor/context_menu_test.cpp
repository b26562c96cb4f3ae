// The context-menu registry: which menus a right click gets, the order of the calls into a menu
// object, and the id the chosen item hands back.
#include "editor_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPoint>
#include <QTimer>

#include "host/acedui.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/ContextMenus.h"

namespace {

class Menu : public AcEdUIContext {
public:
    Menu(const char* text, Adesk::UInt32 id)
    {
        m_popup = m_menu.addMenu("popup");
        m_popup->addAction(text)->setData(id);
        m_popup->actions().first()->setEnabled(false);
    }
    void* getMenuContext(const AcRxClass*, const AcDbObjectIdArray&) override
    {
        calls.push_back("getMenuContext");
        return &m_popup;
    }
    void onCommand(Adesk::UInt32 id) override
    {
        calls.push_back("onCommand " + std::to_string(id));
    }
    void OnUpdateMenu() override
    {
        calls.push_back("OnUpdateMenu");
        m_popup->actions().first()->setEnabled(true);
    }
    std::vector<std::string> calls;

private:
    QMenu m_menu;
    QMenu* m_popup;
};

class ContextMenus : public EditorFixture {
protected:
    // Right-clicks with the entities selected and chooses the item with `id` (0: none).
    bool rightClick(const std::vector<AcDbObjectId>& selected, int id)
    {
        std::vector<const AcDbEntity*> entities;
        for (AcDbObjectId e : selected)
            entities.push_back(AcDbEntity::cast(wb::db::impl(drawing()).peek(e)));
        QTimer::singleShot(0, [id] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            for (QAction* a : popup->actions())
                if (id && a->data().toInt() == id && a->isEnabled())
                    a->trigger();
            popup->close();
        });
        AcDbObjectIdArray ids(selected.begin(), selected.end());
        return host.contextMenus().popUp(entities, ids, QPoint(0, 0));
    }
};

TEST_F(ContextMenus, ObjectMenusServeDerivedClassesAndDefaultMenusServeNoSelection)
{
    Menu text("Зендри", 32785), mtext("Зендри", 32772), fallback("Текст/Редактирование", 32772);
    ASSERT_TRUE(acedAddObjectContextMenu(AcDbText::desc(), &text, nullptr));
    ASSERT_TRUE(acedAddObjectContextMenu(AcDbMText::desc(), &mtext, nullptr));
    ASSERT_TRUE(acedAddDefaultContextMenu(&fallback, nullptr, "\xC7\xE5\xED\xE4\xF0\xE8"));

    const AcDbObjectId plain = addText(modelSpace(), {0, 0, 0}, "a");
    auto* definition = new AcDbAttributeDefinition;
    const AcDbObjectId attdef = addEntity(modelSpace(), definition);
    const AcDbObjectId line = addLine(modelSpace(), {0, 0, 0}, {1, 0, 0});
    const AcDbObjectId note = addMText(modelSpace(), {0, 0, 0}, "m");

    using Entries = std::vector<wb::editor::ContextMenus::Entry>;
    const auto contexts = [](const Entries& entries) {
        std::vector<AcEdUIContext*> out;
        for (const auto& e : entries)
            out.push_back(e.context);
        return out;
    };
    const auto entitiesOf = [&](std::vector<AcDbObjectId> ids) {
        std::vector<const AcDbEntity*> out;
        for (AcDbObjectId id : ids)
            out.push_back(AcDbEntity::cast(wb::db::impl(drawing()).peek(id)));
        return out;
    };
    EXPECT_EQ(contexts(host.contextMenus().menusFor(entitiesOf({plain, attdef}))),
              std::vector<AcEdUIContext*>{&text});
    EXPECT_EQ(contexts(host.contextMenus().menusFor(entitiesOf({note}))), std::vector<AcEdUIContext*>{&mtext});
    EXPECT_TRUE(host.contextMenus().menusFor(entitiesOf({plain, line})).empty());
    EXPECT_EQ(contexts(host.contextMenus().menusFor({})), std::vector<AcEdUIContext*>{&fallback});

    EXPECT_TRUE(acedRemoveObjectContextMenu(AcDbText::desc(), &text));
    EXPECT_FALSE(acedRemoveObjectContextMenu(AcDbText::desc(), &text));
    EXPECT_TRUE(host.contextMenus().menusFor(entitiesOf({plain})).empty());
    EXPECT_TRUE(acedRemoveDefaultContextMenu(&fallback));
    acedRemoveObjectContextMenu(AcDbMText::desc(), &mtext);
}

TEST_F(ContextMenus, UpdateComesAfterTheContextAndTheChosenItemKeepsItsOwnId)
{
    Menu text("Зендри", 32785);
    acedAddObjectContextMenu(AcDbText::desc(), &text, nullptr);
    const AcDbObjectId plain = addText(modelSpace(), {0, 0, 0}, "a");

    // The item is disabled in the module's menu until OnUpdateMenu enables it.
    EXPECT_TRUE(rightClick({plain}, 32785));
    EXPECT_EQ(text.calls, (std::vector<std::string>{"getMenuContext", "OnUpdateMenu", "onCommand 32785"}));

    text.calls.clear();
    EXPECT_TRUE(rightClick({plain}, 0));
    EXPECT_EQ(text.calls, (std::vector<std::string>{"getMenuContext", "OnUpdateMenu"}));
    EXPECT_FALSE(rightClick({}, 0));
    acedRemoveObjectContextMenu(AcDbText::desc(), &text);
}

}  // namespace
