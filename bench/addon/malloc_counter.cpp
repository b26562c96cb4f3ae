// The program's own malloc family, passing each call on to the C library's allocator and
// counting it. A shared library's malloc calls reach these, as the program's symbols come first.
#include "malloc_counter.h"

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {
std::atomic<std::size_t> allocations{0};
thread_local std::size_t threadAllocations = 0;

void noteAllocation() {
  allocations.fetch_add(1, std::memory_order_relaxed);
  ++threadAllocations;
}
}  // namespace

namespace bench {
std::size_t allocationCount() { return allocations.load(std::memory_order_relaxed); }
std::size_t threadAllocationCount() { return threadAllocations; }
}  // namespace bench

extern "C" {

void* malloc(std::size_t size) {
  noteAllocation();
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  noteAllocation();
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
  noteAllocation();
  return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
  noteAllocation();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
  noteAllocation();
  *result = __libc_memalign(alignment, size);
  return *result != nullptr ? 0 : 12;  // ENOMEM
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  noteAllocation();
  return __libc_memalign(alignment, size);
}

void free(void* block) { __libc_free(block); }

}  // extern "C"
