// A thread of its own that watches a part of the screen through a connection of its own, so that
// the program under measurement waits for its events as it would for a user instead of spinning,
// and its processor time is its own work. The pixels are read only when the X server reports a
// drawing over them, so that the watching costs the server next to nothing.
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "x_screen.h"

namespace bench {

class PixelWatch {
public:
    using Clock = std::chrono::steady_clock;

    // Nothing when the display cannot be opened.
    static std::unique_ptr<PixelWatch> open();
    ~PixelWatch();

    // From now on, compares the rectangle with `before` until it differs or `deadline` passes,
    // then notes the time and calls `ended` (on the watching thread).
    void watch(int x, int y, int w, int h, std::vector<char> before, Clock::time_point deadline,
               std::function<void()> ended);
    // Waits for the watch to end: the time the pixels changed, or nothing when they never did.
    std::optional<Clock::time_point> result();

    const XScreen& screen() const { return *m_screen; }
    int thread() const { return m_threadId; }

private:
    explicit PixelWatch(std::unique_ptr<XScreen> screen);
    void run();

    struct Job {
        int x = 0, y = 0, w = 0, h = 0;
        std::vector<char> before;
        Clock::time_point deadline;
        std::function<void()> ended;
    };

    std::unique_ptr<XScreen> m_screen;
    bool m_reported = false;  // the server reports its drawings: no reading of pixels in between
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Job> m_job;
    bool m_busy = false;
    bool m_stop = false;
    std::optional<Clock::time_point> m_changedAt;
    int m_threadId = 0;
    std::thread m_thread;
};

}  // namespace bench
