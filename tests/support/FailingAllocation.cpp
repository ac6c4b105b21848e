#include "FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::ptrdiff_t> allocationsBeforeFailure{-1};
std::atomic<bool> failed{false};

} // namespace

void FailAllocationAfter(std::ptrdiff_t allocations)
{
    failed = false;
    allocationsBeforeFailure = allocations;
}

bool AllocationFailed()
{
    return failed;
}

// The program's every allocation comes through here, array and aligned ones included by way of the library's own.
void* operator new(std::size_t size)
{
    if (allocationsBeforeFailure.load() >= 0 && allocationsBeforeFailure.fetch_sub(1) == 0) {
        failed = true;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
