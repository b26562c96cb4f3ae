#pragma once
// Counts the heap allocations the whole process makes (Qt's included: malloc itself is counted),
// so that a step that must allocate nothing can be shown to.
#include <cstddef>

namespace bench {

std::size_t allocationCount();
// Those of the calling thread alone.
std::size_t threadAllocationCount();

}  // namespace bench
