#pragma once
// One run of a program as a process of its own: its wall time and its peak resident memory.
#include <string>
#include <vector>

namespace bench {

struct ProcessRun {
    bool ok = false;
    double seconds = 0;
    double peakBytes = 0;
};

ProcessRun runProcess(const std::vector<std::string>& argv);

// The median of `times` runs, each figure on its own.
ProcessRun medianRun(const std::vector<std::string>& argv, int times);

}  // namespace bench
