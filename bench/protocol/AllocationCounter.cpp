#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
long long allocations = 0;
bool counting = false;
}  // namespace

void AllocationCounter::Start() {
    allocations = 0;
    counting = true;
}

long long AllocationCounter::Stop() {
    counting = false;
    return allocations;
}

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
