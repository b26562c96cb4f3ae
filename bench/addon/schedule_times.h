// What the scheduler says of a process: the processor time its threads ran and the time they
// stood ready but waited for a processor (`/proc/PID/task/*/schedstat`, nanoseconds). On a busy
// machine the waiting is what makes a keystroke's tail long whatever the program does.
#pragma once

namespace bench {

struct ScheduleTimes {
    double runMicros = 0.0;
    double waitMicros = 0.0;
};

// Summed over the threads of process `pid`, without thread `leftOut` (0: none).
ScheduleTimes scheduleTimes(int pid, int leftOut = 0);

// This thread's id as the scheduler names it.
int threadId();

}  // namespace bench
