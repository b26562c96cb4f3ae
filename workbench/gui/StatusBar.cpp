#include "workbench/gui/StatusBar.h"

#include <QFontDatabase>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace wb::gui {

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent), m_coordinates(new QLabel(this)), m_ortho(new QToolButton(this)),
      m_snaps(new QToolButton(this)), m_space(new QToolButton(this)),
      m_lineweights(new QToolButton(this))
{
    setObjectName(QStringLiteral("statusBar"));
    m_coordinates->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_coordinates->setMinimumWidth(m_coordinates->fontMetrics().horizontalAdvance(QStringLiteral("-00000.0000, -00000.0000, 0")));
    m_coordinates->setObjectName(QStringLiteral("coordinates"));
    m_ortho->setText(tr("ORTHO"));
    m_ortho->setToolTip(tr("Orthogonal mode: points follow the horizontal or vertical from the base point (F8)"));
    m_ortho->setCheckable(true);
    m_ortho->setAutoRaise(true);
    m_ortho->setObjectName(QStringLiteral("orthoToggle"));
    m_snaps->setText(tr("OSNAP"));
    m_snaps->setToolTip(tr("Object snaps: clicked points go to ends, centres, intersections of the objects (F3; OSNAP chooses which)"));
    m_snaps->setCheckable(true);
    m_snaps->setAutoRaise(true);
    m_snaps->setObjectName(QStringLiteral("snapToggle"));
    m_space->setCheckable(true);
    m_space->setAutoRaise(true);
    m_space->setObjectName(QStringLiteral("spaceToggle"));
    m_lineweights->setText(tr("LWT"));
    m_lineweights->setToolTip(tr("Show lineweights: lines as wide as they are drawn"));
    m_lineweights->setCheckable(true);
    m_lineweights->setAutoRaise(true);
    m_lineweights->setObjectName(QStringLiteral("lineweightToggle"));
    setModelSpace(true);
    addWidget(m_coordinates);
    addPermanentWidget(m_ortho);
    addPermanentWidget(m_snaps);
    addPermanentWidget(m_lineweights);
    addPermanentWidget(m_space);
    connect(m_ortho, &QToolButton::toggled, this, &StatusBar::orthoToggled);
    connect(m_snaps, &QToolButton::toggled, this, &StatusBar::snapsToggled);
    connect(m_lineweights, &QToolButton::toggled, this, &StatusBar::lineweightsToggled);
    connect(m_space, &QToolButton::clicked, this, [this](bool checked) {
        // The button shows the space; clicking asks for the other one, which arrives through setModelSpace.
        const QSignalBlocker quiet(m_space);
        m_space->setChecked(!checked);
        emit spaceToggled(checked);
    });
}

void StatusBar::setCoordinates(const QString& text) { m_coordinates->setText(text); }
QString StatusBar::coordinates() const { return m_coordinates->text(); }

void StatusBar::setOrtho(bool on)
{
    const QSignalBlocker quiet(m_ortho);
    m_ortho->setChecked(on);
}

void StatusBar::setSnaps(bool on)
{
    const QSignalBlocker quiet(m_snaps);
    m_snaps->setChecked(on);
}

void StatusBar::setLineweights(bool shown)
{
    const QSignalBlocker quiet(m_lineweights);
    m_lineweights->setChecked(shown);
}

void StatusBar::setModelSpace(bool model)
{
    const QSignalBlocker quiet(m_space);
    m_space->setChecked(model);
    m_space->setText(model ? tr("MODEL") : tr("PAPER"));
    m_space->setToolTip(model ? tr("Model space is shown; click for the paper-space layout")
                              : tr("The paper-space layout is shown; click for model space"));
}

}  // namespace wb::gui
