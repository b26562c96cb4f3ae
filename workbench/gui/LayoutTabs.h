// The tabs under the drawing: Model, then the drawing's layouts in their order. Choosing a tab
// asks for that space; the window says which one is shown.
#pragma once
#include <QTabBar>
#include <vector>

#include "host/dbid.h"

namespace wb::db {
class DatabaseImpl;
}

namespace wb::gui {

class LayoutTabs : public QTabBar {
    Q_OBJECT
public:
    explicit LayoutTabs(QWidget* parent = nullptr);

    // The tabs of the drawing, the tab of `shown` (model space or a layout's block) current.
    void showDrawing(const db::DatabaseImpl& db, AcDbObjectId shown);

signals:
    // Model space, or a layout's block.
    void spaceChosen(AcDbObjectId space);

private:
    std::vector<AcDbObjectId> m_spaces;  // one per tab
    bool m_filling = false;
};

}  // namespace wb::gui
