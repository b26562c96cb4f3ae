// The view's kept image: after a pan (only the uncovered strips drawn) and after a flush (only the
// changed boxes drawn) it must show what drawing everything afresh shows. Qt's line rasterizer
// starts a clipped line where the clip cuts it, so a line cut at another border may step a
// pixel differently next to that border: a handful of such pixels is all that may differ.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <cmath>
#include <random>

#include "graphics_fixture.h"
#include "workbench/db/DatabaseImpl.h"
#include "workbench/db/Entities.h"
#include "workbench/gui/DrawingOutput.h"
#include "workbench/gui/DrawingView.h"
#include "workbench/gui/Scene.h"

using wb::gui::DrawingView;
using wb::gui::Scene;

namespace {

constexpr int CLIPPED_LINE_STEPS = 16;

class DrawingViewTest : public GraphicsFixture {
protected:
    DrawingViewTest()
    {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> at(0.0, 400.0), size(0.5, 40.0);
        for (int i = 0; i < 300; ++i) {
            const double x = at(random), y = at(random);
            lines.push_back(addLine(modelSpace(), {x, y, 0}, {x + size(random), y + size(random) / 2, 0}));
            if (i % 10 == 0) {
                wb::db::ForeignEntity& circle = addForeign(modelSpace(), "CIRCLE", {{y, x, 0}});
                circle.radius = size(random);
            }
            if (i % 7 == 0)
                addText(modelSpace(), {x, y, 0}, "Text " + std::to_string(i), i % 2 ? 8.0 : 1.0);
        }
        wb::db::impl(drawing()).takeModified();
        scene.rebuild(drawing(), modelSpace());
    }

    std::unique_ptr<DrawingView> view(wb::gui::Vec2 center)
    {
        auto v = std::make_unique<DrawingView>();
        v->resize(400, 300);
        v->setScene(&scene);
        v->setView(center, 200.0);
        return v;
    }

    static int differingPixels(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return -1;
        int count = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++count;
                    if (std::getenv("ZENDRY_SHOW_PIXELS"))
                        std::printf("pixel %d,%d: %08x %08x\n", x, y, a.pixel(x, y), b.pixel(x, y));
                }
        return count;
    }

    Scene scene;
    std::vector<AcDbObjectId> lines;
};

TEST_F(DrawingViewTest, PannedImageEqualsOneDrawnAfresh)
{
    auto panned = view({200, 200});
    panned->snapshot();
    for (const QPoint step : {QPoint(37, -21), QPoint(-5, 60), QPoint(0, -13), QPoint(-120, 0)}) {
        panned->panByPixels(step);
        const QImage incremental = panned->snapshot();
        const QImage afresh = view(panned->viewCenter())->snapshot();
        const int differing = differingPixels(incremental, afresh);
        ASSERT_GE(differing, 0);
        ASSERT_LE(differing, CLIPPED_LINE_STEPS) << "after a pan by " << step.x() << "," << step.y();
    }
}

TEST_F(DrawingViewTest, FlushedChangesRedrawnInPlaceEqualADrawingAfresh)
{
    auto kept = view({200, 200});
    const QImage before = kept->snapshot();
    for (std::size_t i = 0; i < lines.size(); i += 25) {
        AcDbLine::cast(wb::db::impl(drawing()).stubOf(lines[i])->object())->raw().end.x += 15.0;
        wb::db::impl(drawing()).noteModified(lines[i]);
    }
    kept->redrawBoxes(scene.update(drawing(), wb::db::impl(drawing()).takeModified()));
    const QImage updated = kept->snapshot();
    EXPECT_GT(differingPixels(updated, before), 0) << "the changes show";
    const int differing = differingPixels(updated, view({200, 200})->snapshot());
    EXPECT_GE(differing, 0);
    EXPECT_LE(differing, CLIPPED_LINE_STEPS);
}

// The host's "update the display" paints at once what changed and only that: a flushed line's
// boxes, not the whole view; with nothing changed since, nothing.
TEST_F(DrawingViewTest, PaintingNowPaintsOnlyWhatChanged)
{
    auto v = view({200, 200});
    v->show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    struct PaintWatch : QObject {
        std::vector<QRegion> painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted.push_back(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
    } watch;
    v->installEventFilter(&watch);

    const AcDbObjectId moved = lines[10];
    const QRect before = v->screenMapping().boxToScreen(*scene.find(moved)->graphics.box).toAlignedRect();
    AcDbLine::cast(wb::db::impl(drawing()).stubOf(moved)->object())->raw().end.x += 5.0;
    wb::db::impl(drawing()).noteModified(moved);
    v->redrawBoxes(scene.update(drawing(), wb::db::impl(drawing()).takeModified()));
    const QRect after = v->screenMapping().boxToScreen(*scene.find(moved)->graphics.box).toAlignedRect();
    v->paintNow();
    ASSERT_EQ(watch.painted.size(), 1u) << "painted at once, once";
    EXPECT_TRUE(watch.painted[0].contains(before.intersected(v->rect())));
    EXPECT_TRUE(watch.painted[0].contains(after.intersected(v->rect())));
    const QRect bounds = watch.painted[0].boundingRect();
    EXPECT_LT(bounds.width() * bounds.height(), v->width() * v->height() / 4) << "not the whole view";

    v->setHighlighted({});
    v->setView(v->viewCenter(), v->viewHeight());
    v->paintNow();
    EXPECT_EQ(watch.painted.size(), 1u) << "nothing changed, nothing painted";
    v->removeEventFilter(&watch);
}

TEST_F(DrawingViewTest, ZoomAtTheCursorKeepsThePointUnderIt)
{
    auto v = view({200, 200});
    const QPointF cursor(100, 80);
    const wb::gui::Vec2 before = v->pointAt(cursor);
    v->zoomAt(cursor, 2.0);
    const wb::gui::Vec2 after = v->pointAt(cursor);
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    EXPECT_NEAR(v->viewHeight(), 100.0, 1e-9);
}

TEST_F(DrawingViewTest, OrthoBringsTheCursorPointOntoAnAxisThroughTheBase)
{
    auto v = view({200, 200});
    v->setRubberBandBase(wb::gui::Vec2{200, 200});
    const QPointF nearlyLevel = v->mapping().toScreen({260, 205});
    v->setOrtho(false);
    EXPECT_NEAR(v->pointAt(nearlyLevel).y, 205.0, 1e-6);
    v->setOrtho(true);
    EXPECT_NEAR(v->pointAt(nearlyLevel).y, 200.0, 1e-9);
    EXPECT_NEAR(v->pointAt(nearlyLevel).x, 260.0, 1e-6);
}

// A large view of many entities is drawn in bands by several threads: it shows what one painter
// drawing the whole view shows, but for the steps of lines the bands' borders cut (as the strips
// of a pan cut them).
TEST_F(GraphicsFixture, AViewOfManyEntitiesDrawnInBandsEqualsOneDrawnWhole)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> at(0.0, 400.0), size(0.5, 60.0);
    for (int i = 0; i < 24000; ++i) {
        const double x = at(random), y = at(random);
        addLine(modelSpace(), {x, y, 0}, {x + size(random), y + size(random), 0});
        if (i % 400 == 0)
            addText(modelSpace(), {x, y, 0}, "Текст " + std::to_string(i), 9.0);
    }
    wb::db::impl(drawing()).takeModified();
    Scene scene;
    scene.rebuild(drawing(), modelSpace());
    DrawingView view;
    view.resize(640, 480);
    view.setScene(&scene);
    const wb::gui::DrawingColors colors = wb::gui::colorsOn(Qt::white);
    view.setColors(colors);
    view.setView({200, 200}, 300.0);
    const QImage banded = view.snapshot().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QImage whole(view.mapping().size, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&whole);
        wb::gui::ScenePainter(view.mapping(), scene).paintArea(painter, whole.rect(), colors);
    }
    ASSERT_EQ(banded.size(), whole.size());
    // The UCS icon in the corner is the view's own.
    const QRect icon(0, whole.height() - 80, 80, 80);
    int differing = 0, inked = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            if (icon.contains(x, y))
                continue;
            inked += whole.pixel(x, y) != colors.background.rgb();
            differing += banded.pixel(x, y) != whole.pixel(x, y);
        }
    EXPECT_GT(inked, whole.width() * whole.height() / 4) << "the entities fill the view";
    EXPECT_LE(differing, whole.width() * whole.height() / 1000) << "only the steps of lines cut by the bands";
}

}  // namespace
