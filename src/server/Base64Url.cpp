/*
 * Wraps libsodium's base 64 functions, with one variant for both directions so that decoding reads
 * what encoding writes.
 */
#include "server/Base64Url.h"

#include <sodium.h>

namespace server {
namespace {

constexpr int Variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

}  // namespace

std::string EncodeBase64Url(std::string_view bytes) {
    // This length counts the closing NUL, at which the returned text ends.
    std::string buffer(sodium_base64_encoded_len(bytes.size(), Variant), '\0');
    return sodium_bin2base64(buffer.data(), buffer.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                             bytes.size(), Variant);
}

std::string DecodeBase64Url(std::string_view text) {
    // Decoding never gives more bytes than there are characters, so this is room enough.
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    const int status = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                         text.size(), nullptr, &length, nullptr, Variant);
    bytes.resize(status == 0 ? length : 0);
    return bytes;
}

}  // namespace server
