/*
 * Keeps a row of tabs in step with a drawing's spaces, model space first, and emits spaceChosen
 * when another tab becomes current. m_spaces holds the block id for each tab index, so tabs and
 * ids must change together.
 */
#include "workbench/gui/LayoutTabs.h"

#include <algorithm>

#include "workbench/db/DatabaseImpl.h"
#include "workbench/render/Layouts.h"

namespace wb::gui {

LayoutTabs::LayoutTabs(QWidget* parent) : QTabBar(parent)
{
    setObjectName(QStringLiteral("layoutTabs"));
    setShape(QTabBar::RoundedSouth);
    setDrawBase(false);
    setExpanding(false);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_filling && index >= 0 && static_cast<std::size_t>(index) < m_spaces.size())
            emit spaceChosen(m_spaces[static_cast<std::size_t>(index)]);
    });
}

void LayoutTabs::showDrawing(const db::DatabaseImpl& db, AcDbObjectId shown)
{
    std::vector<AcDbObjectId> spaces{db.modelSpace()};
    std::vector<QString> names{tr("Model")};
    for (const render::Layout& layout : render::paperLayouts(db)) {
        spaces.push_back(layout.block);
        names.push_back(QString::fromStdString(layout.name));
    }
    // Adding, removing and selecting tabs emit currentChanged too; the flag keeps those from going
    // out as a choice.
    m_filling = true;
    if (spaces != m_spaces) {
        while (count() > 0)
            removeTab(0);
        for (const QString& name : names)
            addTab(name);
        m_spaces = std::move(spaces);
    }
    const auto at = std::find(m_spaces.begin(), m_spaces.end(), shown);
    // A space without a tab leaves the current tab as it was.
    if (at != m_spaces.end())
        setCurrentIndex(static_cast<int>(at - m_spaces.begin()));
    m_filling = false;
}

}  // namespace wb::gui
