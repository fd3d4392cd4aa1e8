#pragma once

#include <cstddef>

namespace test {

/// What the process's allocations hold at present, as the allocator in use counts them: freed memory that the
/// allocator keeps for later is not in it.
std::size_t HeapBytes();

}  // namespace test
