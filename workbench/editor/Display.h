// What the drawing editor shows is brought up to date here: a graphics flush takes the objects
// changed since the last one, REGEN redraws everything, acedUpdateDisplay repaints now. Without
// a window nothing is drawn; the window hooks its repaint in.
#pragma once
#include <functional>
#include <vector>

#include "host/dbid.h"

namespace wb::editor {

class Display {
public:
    void flushed(const std::vector<AcDbObjectId>& modified);
    void regenerated();
    void updateNow();

    // The window's repaint; nothing without a window.
    void setRepaint(std::function<void()> repaint) { m_repaint = std::move(repaint); }

    int flushCount() const { return m_flushes; }
    int regenCount() const { return m_regens; }
    int updateCount() const { return m_updates; }
    const std::vector<AcDbObjectId>& lastFlushed() const { return m_lastFlushed; }

private:
    std::function<void()> m_repaint;
    std::vector<AcDbObjectId> m_lastFlushed;
    int m_flushes = 0;
    int m_regens = 0;
    int m_updates = 0;
};

}  // namespace wb::editor
