#include "schedule_times.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

ScheduleTimes scheduleTimes(int pid, int leftOut)
{
    ScheduleTimes sum;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        if (task.path().filename() == std::to_string(leftOut))
            continue;
        std::FILE* file = std::fopen((task.path() / "schedstat").c_str(), "r");
        if (!file)
            continue;
        unsigned long long run = 0, wait = 0;
        if (std::fscanf(file, "%llu %llu", &run, &wait) == 2) {
            sum.runMicros += static_cast<double>(run) / 1e3;
            sum.waitMicros += static_cast<double>(wait) / 1e3;
        }
        std::fclose(file);
    }
    return sum;
}

int threadId() { return static_cast<int>(syscall(SYS_gettid)); }

}  // namespace bench
