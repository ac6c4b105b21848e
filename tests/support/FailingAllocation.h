// Makes one allocation of the test program fail, as it does when memory runs out, to test what a failure leaves
// behind at each place where the code under test allocates.
#pragma once

#include <cstddef>

/// From now on, the allocation after `allocations` more ones throws std::bad_alloc, once; a negative count, none.
void FailAllocationAfter(std::ptrdiff_t allocations);
/// Whether the failing allocation has come.
bool AllocationFailed();
