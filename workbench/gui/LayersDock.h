// The layers dock: one row a layer the drawing knows — current, name, on, frozen, locked, colour,
// linetype — and a New button. Every change the user makes is typed as a LAYER command, so it is
// in the transcript and one undo step like any other.
#pragma once
#include <QDockWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/dbid.h"

class QTableWidget;
class QTableWidgetItem;
class QPushButton;

namespace wb::editor {
class Host;
}

namespace wb::gui {

class LayersDock : public QDockWidget {
    Q_OBJECT
public:
    // `typeCommand` types a line at the command line as a menu does (answers apart by newlines).
    LayersDock(editor::Host& host, std::function<void(const std::string&)> typeCommand, QWidget* parent = nullptr);

    enum Column { Current, Name, On, Frozen, Locked, Colour, Linetype, Columns };

    // Shows the drawing's layers again when they changed (or the drawing did).
    void refresh();
    // Only these entities changed since the last refresh: when each is on a layer the dock shows
    // already, there is nothing to show again (so a keystroke written into a text costs nothing
    // here, however large the drawing).
    void entitiesChanged(const std::vector<AcDbObjectId>& changed);
    QTableWidget& table() { return *m_table; }
    QPushButton& newButton() { return *m_new; }

private:
    void rebuild();
    void fitColumns();
    std::string currentLayer() const;
    void cellClicked(int row, int column);
    void itemChanged(QTableWidgetItem* item);
    void linetypeChosen(int row, const QString& linetype);
    void newLayer();
    std::string layerOf(int row) const;
    void type(const std::string& option, const std::string& value, int row);

    editor::Host& m_host;
    std::function<void(const std::string&)> m_typeCommand;
    QTableWidget* m_table;
    QPushButton* m_new;
    const void* m_drawing = nullptr;
    bool m_fitPending = false;
    std::uint64_t m_layersRevision = 0;
    std::uint64_t m_drawingRevision = 0;
    std::vector<std::string> m_shown;  // the layers' names, row by row
    std::string m_current;             // CLAYER as shown
    bool m_filling = false;
};

}  // namespace wb::gui
