/*
 * Feeds each libFuzzer input to one ReplicaFuzz, which signs in just once.
 */
#include "fuzz/ReplicaFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::ReplicaFuzz fuzz;
    fuzz.Play({reinterpret_cast<const char*>(data), size});
    return 0;
}
