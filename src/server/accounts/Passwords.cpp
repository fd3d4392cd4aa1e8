/*
 * Hashes and checks passwords with libsodium, which the static below initialises at start-up.
 */
#include "server/accounts/Passwords.h"

#include <sodium.h>

namespace server {
namespace {

// Each hash text carries its own salt and costs, so stored hashes still verify after these values
// change.
constexpr int Passes = 2;
constexpr std::size_t MemoryBytes = 32 << 20;

[[maybe_unused]] const int started = sodium_init();

}  // namespace

base::Result<std::string> HashPassword(std::string_view password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), Passes, MemoryBytes) != 0) {
        return base::Fail("No memory is left for hashing");
    }
    return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    if (!hash.empty()) return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    HashPassword(password);
    return false;
}

}  // namespace server
