/*
 * Measures the heap through whichever allocator is in use: AddressSanitizer replaces malloc, so
 * glibc's own figures would miss its allocations.
 */
#include "support/Heap.h"

#include <malloc.h>

#if __has_feature(address_sanitizer)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace test {

std::size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart.
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace test
