// Work shared out to threads side by side (a large space built, measured or painted): the
// calling thread takes part as number 0, and the first error a thread met is thrown here once
// all have finished, so none outlives what its work refers to.
#pragma once
#include <exception>
#include <thread>
#include <vector>

namespace wb::render {

template <typename Work>
void sideBySide(unsigned threads, const Work& work)
{
    std::vector<std::exception_ptr> errors(threads);
    const auto run = [&](unsigned thread) {
        try {
            work(thread);
        } catch (...) {
            errors[thread] = std::current_exception();
        }
    };
    std::vector<std::thread> others;
    for (unsigned thread = 1; thread < threads; ++thread)
        others.emplace_back(run, thread);
    run(0);
    for (std::thread& other : others)
        other.join();
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

}  // namespace wb::render
