// The drawing on the screen: the scene drawn into an image kept between paints, so that a pan
// only draws the strips it uncovers and a graphics flush only the boxes that changed. Over the
// image: the pick-first set highlighted with its grips, the rubber band from a base point, the
// selection window, the cross-hair with its pick box and the UCS icon.
// The view reports what the user does with the mouse and keyboard; what it means is decided by
// the prompt that waits (see GuiInputSource).
#pragma once
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <vector>

#include "host/dbid.h"
#include "workbench/gui/ScenePainter.h"
#include "workbench/gui/SnapMarker.h"
#include "workbench/gui/ViewMapping.h"

namespace wb::gui {

class Scene;

class DrawingView : public QWidget {
    Q_OBJECT
public:
    static constexpr double WHEEL_ZOOM = 1.25;  // per notch
    static constexpr int GRIPS_UP_TO = 100;     // a larger selection shows no grips
    static constexpr int GRIP_HALF_PIXELS = 4;

    explicit DrawingView(QWidget* parent = nullptr);

    void setScene(const Scene* scene);
    void setColors(const DrawingColors& colors);
    // Lineweights shown at their width (LWT), or every line one pixel wide.
    void setLineweights(bool shown);
    bool lineweightsShown() const { return m_colors.lineweightScale > 0.0; }

    // The view: its centre and the height of the world it shows.
    void setView(Vec2 center, double height);
    Vec2 viewCenter() const { return m_center; }
    double viewHeight() const { return m_height; }
    // Pixels per drawing unit.
    double scale() const;
    // World ↔ device pixels of the kept image; screenMapping() in the widget's own pixels.
    ViewMapping mapping() const;
    ViewMapping screenMapping() const { return {m_center, scale(), size()}; }
    // The part of the world the view shows.
    Box shownWorld() const { return screenMapping().rectToWorld(QRectF(rect())); }
    void panByPixels(QPoint delta);
    void zoomAt(QPointF screen, double factor);

    // Redraws the whole image, or only the parts of it that show these world boxes.
    void redrawAll();
    void redrawBoxes(const std::vector<Box>& world);
    // Puts on the screen now what changed since the last paint, and nothing else: the host's
    // "update the display" while a command holds the event loop.
    void paintNow();

    void setHighlighted(std::vector<AcDbObjectId> ids);
    const std::vector<AcDbObjectId>& highlighted() const { return m_highlighted; }
    void setRubberBandBase(std::optional<Vec2> base) { m_base = base; update(); }
    std::optional<Vec2> rubberBandBase() const { return m_base; }
    void setOrtho(bool on)
    {
        if (m_ortho != on)
            update();
        m_ortho = on;
    }
    void setPickBox(int halfPixels, bool shown);
    void setSelectionWindowStart(std::optional<Vec2> corner) { m_windowStart = corner; update(); }
    // The object snap a click would take now, marked over the drawing with its name.
    void setSnapMarker(std::optional<SnapMarker> marker);
    const std::optional<SnapMarker>& snapMarker() const { return m_snap; }
    // The grip of the highlighted entities under a point of the widget, in world coordinates.
    std::optional<Vec2> gripAt(QPointF screen) const;

    // The point a click at `screen` gives: ortho-constrained from the base point when ORTHO is on.
    Vec2 pointAt(QPointF screen) const;
    Vec2 cursorWorld() const { return pointAt(m_cursor); }
    // Where the cursor is, ORTHO or not: what object snaps look around.
    Vec2 cursorUnconstrained() const { return screenMapping().toWorld(m_cursor); }
    double pickAperture() const;

    // The drawn image with everything over it, as the user sees it.
    QImage snapshot();

signals:
    void viewChanged();  // panned or zoomed by the user
    void resized(QSize pixels);
    void cursorMoved(Vec2 world);
    void pointClicked(Vec2 world, QPointF screen);
    void leftReleased(Vec2 world, QPointF screen);  // the end of a drag with the left button
    void rightClicked(Vec2 world, QPoint global);
    void doubleClicked(Vec2 world);
    void typed(const QString& text);
    void enterPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The part of the widget to paint again, also by the next paintNow().
    void invalidate(const QRect& area);
    void bringImageUpToDate();
    void drawImageArea(const QRect& area);
    void paintOverlays(QPainter& painter, const QRegion& area);
    void paintHighlight(QPainter& painter);
    void paintCursor(QPainter& painter);
    void paintUcsIcon(QPainter& painter);
    QRect ucsIconArea() const;

    const Scene* m_scene = nullptr;
    DrawingColors m_colors;
    // The view: the world shown is this high whatever the widget's size, so resizing keeps it.
    Vec2 m_center{210.0, 148.5};
    double m_height = 297.0;

    QImage m_image;
    std::optional<ViewMapping> m_imageMapping;  // what the image shows; none: draw it again
    QRegion m_unpainted;                        // changed since the last paint

    std::vector<AcDbObjectId> m_highlighted;
    std::optional<Vec2> m_base;
    std::optional<Vec2> m_windowStart;
    std::optional<SnapMarker> m_snap;
    bool m_ortho = false;
    int m_pickBox = 3;
    bool m_pickBoxShown = true;
    QPointF m_cursor{-1.0, -1.0};
    bool m_cursorInside = false;
    std::optional<QPoint> m_panFrom;
};

}  // namespace wb::gui
