/*
 * Builds an OpenSSL public key from the modulus and exponent in a JSON entry, and verifies RSA
 * signatures over SHA-256 with it. Own ties each OpenSSL object to its release function, so early
 * returns free everything.
 */
#include "server/accounts/SigningKey.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include "net/Answers.h"
#include "server/Base64Url.h"

namespace server {
namespace {

constexpr int FewestKeyBits = 2048;

template <class T>
auto Own(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Reads big-endian bytes. Empty bytes give zero, and a zero modulus has 0 bits, which FromJson
// refuses as too short.
auto NumberIn(const base::Json& entry, const char* name) {
    const std::string bytes = DecodeBase64Url(net::TextIn(entry, name));
    return Own(BN_bin2bn(Bytes(bytes), static_cast<int>(bytes.size()), nullptr), BN_free);
}

}  // namespace

std::optional<SigningKey> SigningKey::FromJson(const base::Json& entry) {
    const auto modulus = NumberIn(entry, "n");
    const auto exponent = NumberIn(entry, "e");
    if (net::TextIn(entry, "kty") != "RSA" || BN_num_bits(modulus.get()) < FewestKeyBits) return std::nullopt;

    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
    // The builder only refers to the two numbers until this call copies them, so they must live at
    // least this long.
    const auto numbers = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);

    EVP_PKEY* made = nullptr;
    if (EVP_PKEY_fromdata_init(context.get()) != 1) return std::nullopt;
    if (EVP_PKEY_fromdata(context.get(), &made, EVP_PKEY_PUBLIC_KEY, numbers.get()) != 1) return std::nullopt;
    SigningKey signing;
    // Copies of a SigningKey share this object, so a key handed out by KeyNamed outlives a refresh
    // of the cache.
    signing.key = Own(made, EVP_PKEY_free);
    return signing;
}

bool SigningKey::Signed(std::string_view message, std::string_view signature) const {
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Compared with 1 because OpenSSL can also report errors as negative values, which would count
    // as true.
    const bool genuine =
        EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(message), message.size()) == 1;
    // A failed check leaves entries in the thread's error queue, where later OpenSSL calls could
    // take them for their own.
    ERR_clear_error();
    return genuine;
}

}  // namespace server
