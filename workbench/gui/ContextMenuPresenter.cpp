#include "workbench/gui/ContextMenuPresenter.h"

#include <QAction>
#include <QMenu>
#include <map>

#include "host/dbmain.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/editor/CommandLine.h"
#include "workbench/editor/ContextMenus.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PickFirst.h"

namespace wb::gui {
namespace {

struct ModuleChoice {
    editor::ContextMenus::Entry entry;
    Adesk::UInt32 id;
};

// Copies a module's popup into the host's menu; each copy keeps the item's own id as its data.
void copyItems(const QMenu& from, QMenu& into, const editor::ContextMenus::Entry& entry,
               std::map<QAction*, ModuleChoice>& choices)
{
    for (QAction* item : from.actions()) {
        if (item->isSeparator()) {
            into.addSeparator();
        } else if (QMenu* sub = item->menu()) {
            copyItems(*sub, *into.addMenu(sub->title()), entry, choices);
        } else {
            QAction* copy = into.addAction(item->text());
            copy->setData(item->data());
            copy->setEnabled(item->isEnabled());
            copy->setCheckable(item->isCheckable());
            copy->setChecked(item->isChecked());
            choices[copy] = {entry, item->data().toUInt()};
        }
    }
}

QMenu* popupOf(editor::Host& host, const editor::ContextMenus::Entry& entry, const AcDbObjectIdArray& ids)
{
    const editor::CurrentModule::Scope calling(host.currentModule(), entry.module);
    void* handle = entry.context->getMenuContext(entry.objectClass, ids);
    return handle ? *static_cast<HMENU*>(handle) : nullptr;
}

}  // namespace

std::optional<std::string> ContextMenuPresenter::popUp(const QPoint& globalPosition, QWidget* parent)
{
    const db::DatabaseImpl& db = wb::db::impl(m_host.drawing());
    const AcDbObjectIdArray ids = m_host.pickFirst().entities();
    std::vector<const AcDbEntity*> selected;
    for (AcDbObjectId id : ids)
        if (const auto* entity = AcDbEntity::cast(db.peek(id)))
            selected.push_back(entity);

    QMenu menu(parent);
    menu.setObjectName(QStringLiteral("drawingContextMenu"));
    std::map<QAction*, std::string> hostItems;
    const auto hostItem = [&](const QString& text, std::string line) { hostItems[menu.addAction(text)] = std::move(line); };
    if (selected.empty()) {
        const std::string last = m_host.commandLine().lastCommand();
        if (!last.empty())
            hostItem(tr("Repeat %1").arg(QString::fromStdString(last).toUpper()), last);
        hostItem(tr("Undo"), "_U");
        hostItem(tr("Redo"), "_REDO");
        hostItem(tr("Zoom Extents"), "_ZOOM _E");
    } else {
        hostItem(tr("Erase"), "_ERASE");
        hostItem(tr("Move"), "_MOVE");
    }

    std::map<QAction*, ModuleChoice> choices;
    std::vector<std::pair<editor::ContextMenus::Entry, QMenu*>> shown;
    for (const editor::ContextMenus::Entry& entry : m_host.contextMenus().menusFor(selected))
        if (QMenu* popup = popupOf(m_host, entry, ids))
            shown.emplace_back(entry, popup);
    // Modules get their say about their items last, right before the menu opens.
    for (const auto& [entry, popup] : shown) {
        {
            const editor::CurrentModule::Scope calling(m_host.currentModule(), entry.module);
            entry.context->OnUpdateMenu();
        }
        if (popup->actions().isEmpty())
            continue;
        menu.addSeparator();
        QMenu& into = entry.objectClass ? menu : *menu.addMenu(QString::fromStdString(entry.appName));
        copyItems(*popup, into, entry, choices);
    }
    if (!selected.empty()) {
        menu.addSeparator();
        hostItem(tr("Deselect All"), "");
    }

    QAction* chosen = menu.exec(globalPosition);
    if (const auto found = choices.find(chosen); found != choices.end()) {
        const editor::CurrentModule::Scope calling(m_host.currentModule(), found->second.entry.module);
        found->second.entry.context->onCommand(found->second.id);
        return std::nullopt;
    }
    if (const auto found = hostItems.find(chosen); found != hostItems.end()) {
        if (found->second.empty())
            m_host.pickFirst().clear();
        return found->second;
    }
    return std::nullopt;
}

}  // namespace wb::gui
