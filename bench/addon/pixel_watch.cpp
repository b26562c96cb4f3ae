#include "pixel_watch.h"

#include "schedule_times.h"

namespace bench {

std::unique_ptr<PixelWatch> PixelWatch::open()
{
    std::unique_ptr<XScreen> screen = XScreen::open();
    if (!screen)
        return nullptr;
    return std::unique_ptr<PixelWatch>(new PixelWatch(std::move(screen)));
}

PixelWatch::PixelWatch(std::unique_ptr<XScreen> screen) : m_screen(std::move(screen))
{
    m_reported = m_screen->reportDrawing();
    std::unique_lock lock(m_mutex);
    m_thread = std::thread([this] { run(); });
    m_wake.wait(lock, [this] { return m_threadId != 0; });
}

PixelWatch::~PixelWatch()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void PixelWatch::watch(int x, int y, int w, int h, std::vector<char> before, Clock::time_point deadline,
                       std::function<void()> ended)
{
    {
        const std::lock_guard lock(m_mutex);
        m_job = Job{x, y, w, h, std::move(before), deadline, std::move(ended)};
        m_busy = true;
        m_changedAt.reset();
    }
    m_wake.notify_all();
}

std::optional<PixelWatch::Clock::time_point> PixelWatch::result()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return !m_busy; });
    return m_changedAt;
}

void PixelWatch::run()
{
    {
        const std::lock_guard lock(m_mutex);
        m_threadId = threadId();
    }
    m_wake.notify_all();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_job.has_value(); });
            if (m_stop)
                return;
            job = std::move(*m_job);
            m_job.reset();
        }
        // The pixels are read again after each drawing the server reports over them, or, where
        // it reports none, over and over.
        std::optional<Clock::time_point> at;
        while (Clock::now() < job.deadline) {
            if (m_screen->grab(job.x, job.y, job.w, job.h) != job.before) {
                at = Clock::now();
                break;
            }
            if (m_reported && !m_screen->waitForDrawing(job.x, job.y, job.w, job.h, job.deadline))
                break;
        }
        {
            const std::lock_guard lock(m_mutex);
            m_changedAt = at;
            m_busy = false;
        }
        m_wake.notify_all();
        if (job.ended)
            job.ended();
    }
}

}  // namespace bench
