/*
 * Feeds each libFuzzer input to one RelayFuzz kept for the whole run.
 */
#include "fuzz/RelayFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::RelayFuzz fuzz;
    fuzz.Play({reinterpret_cast<const char*>(data), size});
    return 0;
}
