#pragma once
// Counts the bytes the program holds on the heap, to report the peak a load needs.
#include <cstddef>

namespace bench {

std::size_t heapInUse();
std::size_t heapPeak();
// Starts a new peak from what is in use now.
void resetHeapPeak();

}  // namespace bench
