/*
 * Shows the drawing's layers as a table and turns the user's edits into _LAYER command lines
 * handed to m_typeCommand; no layer is written to directly here. refresh() compares the drawing's
 * address and two revision counters with the ones it kept and calls rebuild() on a difference,
 * while entitiesChanged() moves the kept drawing revision forward so that the next refresh() can
 * skip that work. After an edit the rows are read again from the database. While they are being
 * filled, a signal blocker and m_filling keep the new values from being taken for edits.
 */
#include "workbench/gui/LayersDock.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "host/dbmain.h"
#include "workbench/db/Access.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/SymbolName.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/commands/LayerColours.h"
#include "workbench/editor/commands/LayerNames.h"

namespace wb::gui {
namespace {

// Without Qt::ItemIsEditable the cell can be ticked but not typed into, so itemChanged() needs
// only its check state.
QTableWidgetItem* checkItem(bool checked)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Only the colour cells pass `editable` as true; a layer cannot be renamed by typing over its
// name.
QTableWidgetItem* textItem(const QString& text, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

LayersDock::LayersDock(editor::Host& host, std::function<void(const std::string&)> typeCommand, QWidget* parent)
    : QDockWidget(tr("Layers"), parent), m_host(host), m_typeCommand(std::move(typeCommand))
{
    setObjectName(QStringLiteral("layersDock"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    m_table = new QTableWidget(0, Columns, body);
    m_table->setObjectName(QStringLiteral("layersTable"));
    m_table->setHorizontalHeaderLabels(
        {tr("Current"), tr("Name"), tr("On"), tr("Frozen"), tr("Locked"), tr("Colour"), tr("Linetype")});
    // The state columns' titles may be short in a language of long words: each says it in full.
    const QString tips[] = {tr("The current layer: click a row to make its layer current"), tr("The layer's name"),
                            tr("On: the layer's objects are drawn"), tr("Frozen: the layer's objects are neither drawn nor selected"),
                            tr("Locked: the layer's objects are drawn but not changed"), tr("The layer's colour"),
                            tr("The layer's linetype")};
    for (int c = 0; c < Columns; ++c)
        m_table->horizontalHeaderItem(c)->setToolTip(tips[c]);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_new = new QPushButton(tr("New Layer"), body);
    m_new->setObjectName(QStringLiteral("newLayerButton"));
    layout->addWidget(m_table);
    layout->addWidget(m_new);
    setWidget(body);
    connect(m_table, &QTableWidget::cellClicked, this, &LayersDock::cellClicked);
    connect(m_table, &QTableWidget::itemChanged, this, &LayersDock::itemChanged);
    connect(m_new, &QPushButton::clicked, this, &LayersDock::newLayer);
    // m_drawing is still null, so this call always builds the table and leaves m_fitPending set.
    // The dock is not visible yet, so the columns are fitted by a later refresh().
    refresh();
}

void LayersDock::refresh()
{
    const db::DatabaseImpl& db = wb::db::impl(m_host.drawing());
    // m_drawing is only an address to compare and is never dereferenced. The drawing's own
    // revision counts as well as the layers', because the list of known layers also depends on
    // which layers the entities are on.
    if (m_drawing != &db || m_layersRevision != db.layers().revision() || m_drawingRevision != db.revision()) {
        // A fit still owed stays owed until fitColumns() clears it. A change of layers in the same
        // drawing asks for none, so the width the user dragged is kept.
        m_fitPending = m_fitPending || m_drawing != &db;
        m_drawing = &db;
        m_layersRevision = db.layers().revision();
        m_drawingRevision = db.revision();
        rebuild();
    }
    // Once the window is laid out: a dock not yet shown has no width to give.
    if (m_fitPending && isVisible())
        fitColumns();
}

void LayersDock::entitiesChanged(const std::vector<AcDbObjectId>& changed)
{
    const db::DatabaseImpl& db = wb::db::impl(m_host.drawing());
    // Each early return leaves m_drawingRevision behind the drawing's, which is what makes the
    // next refresh() rebuild. A changed CLAYER ends here too, since the tick in the Current column
    // would be out of date.
    if (m_drawing != &db || m_layersRevision != db.layers().revision() || currentLayer() != m_current)
        return;
    const auto shown = [&](const std::string& layer) {
        return std::any_of(m_shown.begin(), m_shown.end(),
                           [&](const std::string& name) { return db::sameSymbolName(name, layer); });
    };
    for (AcDbObjectId id : changed) {
        // An id that gives no entity is passed over: it cannot bring a layer into the list or take
        // one out.
        const auto* entity = AcDbEntity::cast(db.peek(id));
        // An erased entity may have been the last on its layer.
        if (entity && (db.isErased(id) || !shown(db::Access::layer(*entity))))
            return;
    }
    // With 7 kept and the drawing at 8, storing 8 lets the next refresh() find no difference; had
    // a return above been taken, 7 would stay and the table would be rebuilt.
    m_drawingRevision = db.revision();
}

// Falls back to layer "0" when CLAYER is missing or does not hold a string.
std::string LayersDock::currentLayer() const
{
    const std::optional<editor::VarValue> clayer = m_host.variables().get("CLAYER");
    return clayer && std::holds_alternative<std::string>(*clayer) ? std::get<std::string>(*clayer) : std::string("0");
}

void LayersDock::rebuild()
{
    const db::DatabaseImpl& db = wb::db::impl(m_host.drawing());
    const std::string current = currentLayer();
    const std::vector<std::string> names = editor::knownLayers(db);
    // Kept from the same reading that fills the rows, so that entitiesChanged() compares with what
    // is really on screen.
    m_shown = names;
    m_current = current;
    m_filling = true;
    // The blocker silences the table for the rest of this method; without it every setItem() below
    // would reach itemChanged() and could type a command.
    const QSignalBlocker quiet(m_table);
    m_table->setRowCount(static_cast<int>(names.size()));
    for (int row = 0; row < static_cast<int>(names.size()); ++row) {
        const std::string& name = names[static_cast<std::size_t>(row)];
        const db::LayerState state = db.layers().get(name);
        const bool isCurrent = db::sameSymbolName(name, current);
        m_table->setItem(row, Current, textItem(isCurrent ? QStringLiteral("\u2713") : QString(), false));
        m_table->setItem(row, Name, textItem(QString::fromStdString(name), false));
        // The database stores "off" while the column says "On", so the value is turned round: off
        // = true gives an empty box.
        m_table->setItem(row, On, checkItem(!state.off));
        m_table->setItem(row, Frozen, checkItem(state.frozen));
        m_table->setItem(row, Locked, checkItem(state.locked));
        m_table->setItem(row, Colour, textItem(QString::fromStdString(editor::colourName(state.colour)), true));
        auto* linetypes = new QComboBox(m_table);
        for (const std::string& linetype : db.linetypes())
            linetypes->addItem(QString::fromStdString(linetype));
        // A layer may name a linetype that the drawing's list lacks. It is added, because
        // setCurrentText() on a box that is not editable ignores text it cannot find, and the
        // first linetype would appear as the layer's own.
        if (linetypes->findText(QString::fromStdString(state.linetype)) < 0)
            linetypes->addItem(QString::fromStdString(state.linetype));
        linetypes->setCurrentText(QString::fromStdString(state.linetype));
        // textActivated comes only from a choice by the user, not from setCurrentText(). The
        // captured row stays right because each rebuild() gives every row a new box.
        connect(linetypes, &QComboBox::textActivated, this,
                [this, row](const QString& linetype) { linetypeChosen(row, linetype); });
        m_table->setCellWidget(row, Linetype, linetypes);
    }
    m_filling = false;
}

void LayersDock::fitColumns()
{
    // As wide as every column, so that no header or layer name hides behind a scroll bar, but
    // never more than two fifths of the window: the drawing keeps the most room. The user may
    // still drag the dock's edge.
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    // Without a main window as parent there is nothing to resize; m_fitPending stays set and the
    // next refresh() tries again.
    if (!window)
        return;
    m_fitPending = false;
    m_table->resizeColumnsToContents();
    // Columns of 520, a frame of 1 on each side, a scroll bar of 15 and margins of 2 on each side
    // make 541. A window 1500 wide allows 600, so the dock asks for 541; columns of 700 would be
    // cut to 600.
    const int wanted = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() +
                       m_table->verticalScrollBar()->sizeHint().width() + 2 * widget()->layout()->contentsMargins().left();
    window->resizeDocks({this}, {std::min(wanted, window->width() * 2 / 5)}, Qt::Horizontal);
}

// Gives an empty string for a row that has no name item.
std::string LayersDock::layerOf(int row) const
{
    const QTableWidgetItem* name = m_table->item(row, Name);
    return name ? name->text().toStdString() : std::string();
}

// The value is answered before the layer's name. For layer Walls, "_Color" with "3" becomes
// _LAYER, _Color, 3, Walls, each ended by a newline; "_ON" has an empty value, and its line is
// left out rather than sent as an empty answer.
void LayersDock::type(const std::string& option, const std::string& value, int row)
{
    std::string line = "_LAYER\n" + option + "\n";
    if (!value.empty())
        line += value + "\n";
    line += layerOf(row) + "\n";
    m_typeCommand(line);
}

void LayersDock::cellClicked(int row, int column)
{
    if (column == Current)
        m_typeCommand("_LAYER\n_Set\n" + layerOf(row) + "\n");
}

void LayersDock::itemChanged(QTableWidgetItem* item)
{
    if (m_filling)
        return;
    // The item is read in full before a command is typed: rebuild() replaces the table's items and
    // the table deletes the old ones, so `item` must not be used after that.
    const int row = item->row();
    const bool checked = item->checkState() == Qt::Checked;
    switch (item->column()) {
    case On: type(checked ? "_ON" : "_OFF", {}, row); break;
    case Frozen: type(checked ? "_Freeze" : "_Thaw", {}, row); break;
    case Locked: type(checked ? "_LOck" : "_Unlock", {}, row); break;
    // Text that is not understood as a colour types no command, but the case still goes on to
    // rebuild(), which puts the layer's real colour back in the cell.
    case Colour: {
        const std::optional<int> colour = editor::colourFromAnswer(item->text().trimmed().toStdString());
        if (colour)
            type("_Color", std::to_string(*colour), row);
        break;
    }
    default: return;
    }
    // The table shows what the command made of it, not what was clicked or typed.
    rebuild();
}

void LayersDock::linetypeChosen(int row, const QString& linetype)
{
    type("_Ltype", linetype.toStdString(), row);
    rebuild();
}

// Takes the lowest free number: with Layer1 and Layer3 known, the new one is Layer2. The list is
// read afresh rather than from m_shown, and names are compared by sameSymbolName(), as in the rest
// of the dock.
void LayersDock::newLayer()
{
    const std::vector<std::string> names = editor::knownLayers(wb::db::impl(m_host.drawing()));
    for (int n = 1;; ++n) {
        const std::string name = "Layer" + std::to_string(n);
        if (std::none_of(names.begin(), names.end(), [&](const std::string& known) { return db::sameSymbolName(known, name); })) {
            m_typeCommand("_LAYER\n_New\n" + name + "\n");
            return;
        }
    }
}

}  // namespace wb::gui
