// The properties dock: what the pick-first set holds — how many of which type, their layer,
// colour, linetype and lineweight (blank where they differ), and for one entity its geometry and,
// for a text, its string, style and height. A change of a general property is typed as a CHPROP
// command on the selection, so it is in the transcript and one undo step.
#pragma once
#include <QDockWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/dbid.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace wb::editor {
class Host;
}

namespace wb::gui {

class PropertiesDock : public QDockWidget {
    Q_OBJECT
public:
    PropertiesDock(editor::Host& host, std::function<void(const std::string&)> typeCommand, QWidget* parent = nullptr);

    // Shows the selection again when it or the drawing changed.
    void refresh();
    // Objects changed by a graphics flush: when no entity among them names a layer the list
    // lacks and the tables are as they were, the layer and linetype lists still hold, and when
    // they are all entities and none of them is shown, so does the rest and the next refresh
    // keeps it (typing into a text must not list every entity's layer again).
    void entitiesChanged(const std::vector<AcDbObjectId>& changed);

    QLabel& summary() { return *m_summary; }
    QComboBox& layer() { return *m_layer; }
    QLineEdit& colour() { return *m_colour; }
    QComboBox& linetype() { return *m_linetype; }
    QComboBox& lineWeight() { return *m_lineWeight; }
    // The geometry and text fields of a single entity: label and value, in order.
    std::vector<std::pair<QString, QString>> details() const;

private:
    void rebuild();
    void change(const std::string& option, const std::string& value);

    editor::Host& m_host;
    std::function<void(const std::string&)> m_typeCommand;
    QLabel* m_summary;
    QComboBox* m_layer;
    QLineEdit* m_colour;
    QComboBox* m_linetype;
    QComboBox* m_lineWeight;
    QFormLayout* m_details;
    std::vector<AcDbObjectId> m_shown;
    const void* m_drawing = nullptr;
    std::uint64_t m_revision = 0;
    std::uint64_t m_layersRevision = 0;
    std::vector<std::string> m_layerNames;  // as the layer list shows them
    std::vector<std::string> m_linetypeNames;
    // The drawing and revision at which the two name lists were last found to hold.
    std::pair<const void*, std::uint64_t> m_listsHold{nullptr, 0};
    bool m_filling = false;
};

}  // namespace wb::gui
