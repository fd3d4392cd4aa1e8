/*
 * Prints 16 random bytes as two digits each; the static runs `sodium_init` once, before the first
 * draw.
 */
#include "base/Guid.h"

#include <array>

#include <fmt/format.h>
#include <sodium.h>

namespace base {

std::string NewGuid() {
    [[maybe_unused]] static const int initialised = sodium_init();
    std::array<unsigned char, 16> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace base
