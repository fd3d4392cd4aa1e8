/*
 * Hashes the bytes in a single libsodium call and prints the digest as text.
 */
#include "base/Sha256.h"

#include <array>

#include <fmt/format.h>
#include <sodium/crypto_hash_sha256.h>

namespace base {

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // The 02 keeps leading zeros: a byte of 10 gives 0a, so the length never varies.
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace base
