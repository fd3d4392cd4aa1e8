/*
 * Draws identifiers and seeds from libsodium's random bytes.
 */
#include "server/RandomId.h"

#include <fmt/ranges.h>
#include <sodium.h>

namespace server {

std::string RandomId(std::size_t digits) {
    // Rounds up for an odd count: 5 digits take 3 bytes, and the sixth digit is cut off.
    std::vector<unsigned char> bytes((digits + 1) / 2);
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, "")).substr(0, digits);
}

std::uint64_t RandomSeed() {
    std::uint64_t seed = 0;
    randombytes_buf(&seed, sizeof seed);
    return seed;
}

}  // namespace server
