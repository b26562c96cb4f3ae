#include "workbench/gui/PropertiesDock.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "host/dbents.h"
#include "host/dbmain.h"
#include "workbench/db/Access.h"
#include "workbench/db/Cp1251.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/db/EntityTransform.h"
#include "workbench/db/SymbolName.h"
#include "workbench/editor/Host.h"
#include "workbench/editor/PickFirst.h"
#include "workbench/editor/RealToString.h"
#include "workbench/editor/SystemVariables.h"
#include "workbench/editor/commands/EntityProperties.h"
#include "workbench/editor/commands/LayerNames.h"

namespace wb::gui {
namespace {

const char* const LINE_WEIGHTS[] = {"ByLayer", "ByBlock", "Default", "0.00", "0.05", "0.09", "0.13", "0.15",
                                    "0.18",    "0.20",    "0.25",    "0.30", "0.35", "0.40", "0.50", "0.53",
                                    "0.60",    "0.70",    "0.80",    "0.90", "1.00", "1.06", "1.20", "1.40",
                                    "1.58",    "2.00",    "2.11"};

// The value all entities share, or nothing.
template <typename T, typename Read>
std::optional<T> shared(const std::vector<const AcDbEntity*>& entities, Read read)
{
    std::optional<T> value;
    for (const AcDbEntity* entity : entities) {
        const T v = read(*entity);
        if (value && *value != v)
            return std::nullopt;
        value = v;
    }
    return value;
}

void showValue(QComboBox& box, const std::optional<std::string>& value)
{
    if (!value) {
        box.setCurrentIndex(-1);
        return;
    }
    const QString text = QString::fromStdString(*value);
    if (box.findText(text) < 0)
        box.addItem(text);
    box.setCurrentText(text);
}

}  // namespace

PropertiesDock::PropertiesDock(editor::Host& host, std::function<void(const std::string&)> typeCommand, QWidget* parent)
    : QDockWidget(tr("Properties"), parent), m_host(host), m_typeCommand(std::move(typeCommand))
{
    setObjectName(QStringLiteral("propertiesDock"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    m_summary = new QLabel(body);
    auto* general = new QFormLayout;
    m_layer = new QComboBox(body);
    m_colour = new QLineEdit(body);
    m_linetype = new QComboBox(body);
    m_lineWeight = new QComboBox(body);
    for (const char* weight : LINE_WEIGHTS)
        m_lineWeight->addItem(QString::fromLatin1(weight));
    general->addRow(tr("Layer"), m_layer);
    general->addRow(tr("Colour"), m_colour);
    general->addRow(tr("Linetype"), m_linetype);
    general->addRow(tr("Lineweight"), m_lineWeight);
    m_details = new QFormLayout;
    layout->addWidget(m_summary);
    layout->addLayout(general);
    layout->addLayout(m_details);
    layout->addStretch();
    setWidget(body);
    connect(m_layer, &QComboBox::textActivated, this, [this](const QString& name) { change("_LAyer", name.toStdString()); });
    connect(m_colour, &QLineEdit::editingFinished, this, [this] {
        if (const auto colour = editor::entityColourFromAnswer(m_colour->text().trimmed().toStdString()))
            change("_Color", editor::colourText(*colour));
        else
            rebuild();
    });
    connect(m_linetype, &QComboBox::textActivated, this,
            [this](const QString& name) { change("_LType", name.toStdString()); });
    connect(m_lineWeight, &QComboBox::textActivated, this,
            [this](const QString& weight) { change("_LWeight", weight.toStdString()); });
    refresh();
}

void PropertiesDock::refresh()
{
    const db::DatabaseImpl& db = wb::db::impl(m_host.drawing());
    if (m_drawing == &db && m_revision == db.revision() && m_shown == m_host.pickFirst().entities())
        return;
    m_drawing = &db;
    m_revision = db.revision();
    m_shown = m_host.pickFirst().entities();
    rebuild();
}

void PropertiesDock::entitiesChanged(const std::vector<AcDbObjectId>& changed)
{
    const db::DatabaseImpl& db = wb::db::impl(m_host.drawing());
    if (m_drawing != &db || m_layersRevision != db.layers().revision() || m_linetypeNames != db.linetypes())
        return;
    const auto listed = [&](const std::string& layer) {
        return std::any_of(m_layerNames.begin(), m_layerNames.end(),
                           [&](const std::string& name) { return db::sameSymbolName(name, layer); });
    };
    // Another object (the space an entity joined, a style) leaves the lists as they are but may
    // change what a shown entity's fields say.
    bool shownChanged = false;
    for (AcDbObjectId id : changed) {
        const auto* entity = AcDbEntity::cast(db.peek(id));
        // An erased entity may have been the last on a layer the table lacks.
        if (entity && (db.isErased(id) || !listed(db::Access::layer(*entity))))
            return;
        shownChanged = shownChanged || !entity || std::find(m_shown.begin(), m_shown.end(), id) != m_shown.end();
    }
    m_listsHold = {&db, db.revision()};
    if (!shownChanged && m_shown == m_host.pickFirst().entities())
        m_revision = db.revision();
}

void PropertiesDock::change(const std::string& option, const std::string& value)
{
    if (m_filling || m_shown.empty())
        return;
    m_typeCommand("_CHPROP\n" + option + "\n" + value + "\n");
}

std::vector<std::pair<QString, QString>> PropertiesDock::details() const
{
    std::vector<std::pair<QString, QString>> out;
    for (int row = 0; row < m_details->rowCount(); ++row) {
        const auto* label = qobject_cast<QLabel*>(m_details->itemAt(row, QFormLayout::LabelRole)->widget());
        const auto* value = qobject_cast<QLabel*>(m_details->itemAt(row, QFormLayout::FieldRole)->widget());
        out.emplace_back(label ? label->text() : QString(), value ? value->text() : QString());
    }
    return out;
}

void PropertiesDock::rebuild()
{
    const db::DatabaseImpl& db = wb::db::impl(m_host.drawing());
    std::vector<const AcDbEntity*> entities;
    for (AcDbObjectId id : m_shown)
        if (const auto* entity = AcDbEntity::cast(db.peek(id)); entity && !db.isErased(id))
            entities.push_back(entity);
    m_filling = true;
    const QSignalBlocker quietLayer(m_layer), quietLinetype(m_linetype), quietWeight(m_lineWeight);
    if (m_listsHold != std::pair<const void*, std::uint64_t>{&db, db.revision()}) {
        m_layersRevision = db.layers().revision();
        m_layerNames = editor::knownLayers(db);
        m_linetypeNames = db.linetypes();
    }
    m_layer->clear();
    for (const std::string& name : m_layerNames)
        m_layer->addItem(QString::fromStdString(name));
    m_linetype->clear();
    m_linetype->addItems({QStringLiteral("ByLayer"), QStringLiteral("ByBlock")});
    for (const std::string& name : m_linetypeNames)
        m_linetype->addItem(QString::fromStdString(name));
    while (m_details->rowCount() > 0)
        m_details->removeRow(0);

    const bool any = !entities.empty();
    for (QWidget* field : std::initializer_list<QWidget*>{m_layer, m_colour, m_linetype, m_lineWeight})
        field->setEnabled(any);
    if (!any) {
        m_summary->setText(tr("No selection"));
        showValue(*m_layer, std::nullopt);
        m_colour->clear();
        showValue(*m_linetype, std::nullopt);
        showValue(*m_lineWeight, std::nullopt);
        m_filling = false;
        return;
    }
    const auto type = shared<std::string>(entities, [](const AcDbEntity& e) { return db::entityTypeName(e); });
    m_summary->setText(entities.size() == 1 ? QString::fromStdString(*type)
                                            : tr("%1 objects%2").arg(entities.size()).arg(
                                                  type ? QStringLiteral(" (%1)").arg(QString::fromStdString(*type))
                                                       : QString()));
    showValue(*m_layer, shared<std::string>(entities, [](const AcDbEntity& e) { return editor::propertiesOf(e).layer; }));
    const auto colour = shared<int>(entities, [](const AcDbEntity& e) { return editor::propertiesOf(e).colour; });
    m_colour->setText(colour ? QString::fromStdString(editor::colourText(*colour)) : QString());
    showValue(*m_linetype, shared<std::string>(entities, [](const AcDbEntity& e) { return editor::propertiesOf(e).linetype; }));
    showValue(*m_lineWeight, shared<std::string>(entities, [](const AcDbEntity& e) {
             return editor::lineWeightText(editor::propertiesOf(e).lineWeight);
         }));

    if (entities.size() == 1) {
        const editor::SystemVariables& v = m_host.variables();
        const auto number = [&](double value) {
            return QString::fromStdString(editor::formatReal(value, v.integer("LUNITS"), v.integer("LUPREC"), 0));
        };
        const auto point = [&](const AcGePoint3d& p) {
            return QStringLiteral("%1, %2, %3").arg(number(p.x), number(p.y), number(p.z));
        };
        const auto degrees = [&](double radians) { return number(radians * 180.0 / std::numbers::pi); };
        const auto row = [&](const QString& label, const QString& value) {
            m_details->addRow(label, new QLabel(value));
        };
        const AcDbEntity& e = *entities.front();
        if (const auto* line = AcDbLine::cast(&e)) {
            row(tr("Start"), point(line->startPoint()));
            row(tr("End"), point(line->endPoint()));
            row(tr("Length"), number(std::hypot(line->endPoint().x - line->startPoint().x,
                                                line->endPoint().y - line->startPoint().y)));
        } else if (const auto* arc = AcDbArc::cast(&e)) {
            row(tr("Centre"), point(arc->center()));
            row(tr("Radius"), number(arc->radius()));
            row(tr("Start angle"), degrees(arc->startAngle()));
            row(tr("End angle"), degrees(arc->endAngle()));
        } else if (const auto* circle = AcDbCircle::cast(&e)) {
            row(tr("Centre"), point(circle->center()));
            row(tr("Radius"), number(circle->radius()));
        } else if (const auto* dot = AcDbPoint::cast(&e)) {
            row(tr("Position"), point(dot->position()));
        } else if (const auto* polyline = AcDbPolyline::cast(&e)) {
            row(tr("Vertices"), QString::number(polyline->vertices().size()));
            row(tr("Closed"), polyline->isClosed() ? tr("Yes") : tr("No"));
        } else if (const auto* text = AcDbText::cast(&e)) {
            row(tr("Contents"), QString::fromStdString(db::cp1251ToUtf8(text->textString())));
            row(tr("Position"), point(text->position()));
            row(tr("Height"), number(text->height()));
            row(tr("Rotation"), degrees(text->rotation()));
        }
    }
    m_filling = false;
}

}  // namespace wb::gui
