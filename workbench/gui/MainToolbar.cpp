/*
 * Builds the main toolbar, drawing its icons in code instead of loading images. icon() hands each
 * drawing function a painter already scaled and given the standard pen; since every pixmap gets a
 * new painter, a function may change pen, brush or transform without putting them back. A button
 * calls a handler from MenuHandlers, either directly or through `command`, which binds it to a
 * command line.
 */
#include "workbench/gui/MainToolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolBar>

#include "workbench/gui/MainMenus.h"

namespace wb::gui {
namespace {

// The shapes' points are written as numbers for this grid, so changing the size alone would not
// resize them.
constexpr int ICON = 24;
const QColor INK(40, 48, 60);
const QColor ACCENT(30, 110, 200);

using Drawing = std::function<void(QPainter&)>;

// An icon drawn on a 24-pixel grid, twice as fine for high-density screens.
QIcon icon(const Drawing& draw)
{
    QIcon result;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(ICON * scale, ICON * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // At scale 2 the pixmap is 48 pixels wide and the point (19, 8) falls on (38, 16), so one
        // drawing function serves both sizes.
        painter.scale(scale, scale);
        painter.setPen(QPen(INK, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        draw(painter);
        // The painter has to let go of the pixmap before the icon takes it.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

void page(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(6, 3);
    sheet.lineTo(14, 3);
    sheet.lineTo(19, 8);
    sheet.lineTo(19, 21);
    sheet.lineTo(6, 21);
    sheet.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    // The fold is drawn after the sheet, whose white filling would otherwise cover it.
    p.drawPolyline(QPolygonF({QPointF(14, 3), QPointF(14, 8), QPointF(19, 8)}));
}

void folder(QPainter& p)
{
    p.setBrush(QColor(250, 215, 120));
    p.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(9, 7), QPointF(11, 9), QPointF(21, 9), QPointF(21, 19),
                             QPointF(3, 19)}));
}

void disk(QPainter& p)
{
    p.setBrush(ACCENT);
    p.drawRoundedRect(QRectF(4, 4, 16, 16), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 4, 8, 5));
    p.drawRect(QRectF(7, 13, 10, 7));
}

// The arrow is drawn once, pointing left for undo. For redo it is mirrored: x becomes 24 - x, so
// the tip at (4, 6) lands on (20, 6). The translation must come before the scaling; the other way
// round the arrow would fall outside the icon.
void turn(QPainter& p, bool back)
{
    if (!back) {
        p.translate(ICON, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc;
    arc.moveTo(7, 10);
    arc.cubicTo(10, 5, 19, 6, 19, 13);
    arc.cubicTo(19, 17, 16, 19, 13, 19);
    p.drawPath(arc);
    p.setBrush(INK);
    p.drawPolygon(QPolygonF({QPointF(4, 6), QPointF(10, 7), QPointF(6, 12)}));
}

void line(QPainter& p)
{
    p.drawLine(QPointF(5, 19), QPointF(19, 5));
    p.setBrush(ACCENT);
    // The squares are centred on the line's ends, (5, 19) and (19, 5), and drawn after it to cover
    // them.
    p.drawRect(QRectF(3, 17, 4, 4));
    p.drawRect(QRectF(17, 3, 4, 4));
}

// A pixel size is in grid units and grows with the painter's scale, so the letter fills the same
// part of the icon at both sizes, whatever the screen's resolution.
void letter(QPainter& p, const QString& text, const QColor& colour)
{
    QFont font = p.font();
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(0, 0, ICON, ICON), Qt::AlignCenter, text);
}

void erase(QPainter& p)
{
    p.setPen(QPen(QColor(200, 50, 50), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

void move(QPainter& p)
{
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    p.setBrush(INK);
    for (const double turnDegrees : {0.0, 90.0, 180.0, 270.0}) {
        // Each arrowhead starts from the unturned grid; without save and restore the turns and
        // shifts would add up. The tip (0, -10) lies at (12, 2) for 0 degrees and at (22, 12) for
        // 90.
        p.save();
        p.translate(12, 12);
        p.rotate(turnDegrees);
        p.drawPolygon(QPolygonF({QPointF(0, -10), QPointF(-3, -6), QPointF(3, -6)}));
        p.restore();
    }
}

void zoomExtents(QPainter& p)
{
    p.setPen(QPen(ACCENT, 1.2, Qt::DashLine));
    p.drawRect(QRectF(2.5, 2.5, 19, 19));
    p.setPen(QPen(INK, 1.8));
    p.drawEllipse(QRectF(6, 6, 9, 9));
    p.drawLine(QPointF(14, 14), QPointF(19, 19));
}

void zendry(QPainter& p)
{
    p.setBrush(QColor(255, 240, 200));
    p.setPen(QPen(ACCENT, 1.4));
    p.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 4, 4);
    // The letter comes last, as the box is filled and would hide it.
    letter(p, QStringLiteral("З"), ACCENT);
}

}  // namespace

// `handlers` is read only during construction. The callbacks are copied into the connections, so
// the caller's object need not outlive this call.
MainToolbar::MainToolbar(QMainWindow& window, const MenuHandlers& handlers)
    : QObject(&window), m_bar(new QToolBar(tr("Main"), &window))
{
    m_bar->setObjectName(QStringLiteral("mainToolbar"));
    m_bar->setIconSize(QSize(ICON, ICON));
    const auto button = [this](const QString& text, const QString& name, const Drawing& draw, std::function<void()> act) {
        QAction* action = m_bar->addAction(icon(draw), text);
        action->setObjectName(name);
        action->setToolTip(text);
        connect(action, &QAction::triggered, this, std::move(act));
        return action;
    };
    // Makes a callback without arguments out of a line: command("_U") gives one that calls
    // type("_U"). Both parts are captured by value, because the button is pressed long after the
    // constructor has returned.
    const auto command = [type = handlers.command](const std::string& line) { return [type, line] { type(line); }; };
    button(tr("New drawing (Ctrl+N)"), QStringLiteral("newButton"), page, handlers.newDrawing);
    button(tr("Open a drawing (Ctrl+O)"), QStringLiteral("openButton"), folder, handlers.open);
    button(tr("Save the drawing (Ctrl+S)"), QStringLiteral("saveButton"), disk, handlers.save);
    m_bar->addSeparator();
    button(tr("Undo the last command (Ctrl+Z)"), QStringLiteral("undoButton"), [](QPainter& p) { turn(p, true); },
           command("_U"));
    button(tr("Redo (Ctrl+Y)"), QStringLiteral("redoButton"), [](QPainter& p) { turn(p, false); }, command("_REDO"));
    m_bar->addSeparator();
    button(tr("Line"), QStringLiteral("lineButton"), line, command("_LINE"));
    button(tr("Text"), QStringLiteral("textButton"), [](QPainter& p) { letter(p, QStringLiteral("A"), INK); },
           command("_TEXT"));
    button(tr("Erase"), QStringLiteral("eraseButton"), erase, command("_ERASE"));
    button(tr("Move"), QStringLiteral("moveButton"), move, command("_MOVE"));
    button(tr("Zoom Extents"), QStringLiteral("zoomButton"), zoomExtents, command("_ZOOM _E"));
    m_bar->addSeparator();
    // This title does not go through tr(), so it reads the same in every language.
    button(QStringLiteral("Зендри"), QStringLiteral("zendryButton"), zendry, command("_CZD"));
    window.addToolBar(Qt::TopToolBarArea, m_bar);
}

}  // namespace wb::gui
