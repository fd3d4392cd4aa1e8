/*
 * Acts as an identity provider on a loopback port, with an RSA key made anew for each object. The
 * public half is served at /keys and the private half signs what TokenFor makes, so a server given
 * these Providers can check the tokens as it would real ones. The browser's way in ends in the
 * same TokenFor, through the page that SendBack writes.
 */
#include "support/server/LocalIssuer.h"

#include <jwt/jwt.hpp>
#include <openssl/rsa.h>

#include "server/web/Arguments.h"
#include "support/server/Must.h"

namespace test {
namespace {

constexpr const char* KeyId = "first-key";

// Writes a number as a JSON Web Key wants it: big-endian bytes in URL-safe base64 without padding.
// The exponent 65537 is the bytes 1, 0, 1 and becomes "AQAB".
std::string Base64Url(const BIGNUM* number) {
    std::string bytes(BN_num_bytes(number), '\0');
    BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
    std::string text = jwt::base64_encode(bytes.data(), bytes.size());
    // The conversion works in place and drops the padding, so the text may get shorter.
    text.resize(jwt::base64_uri_encode(text.data(), text.size()));
    return text;
}

std::string Pem(EVP_PKEY* key) {
    const jwt::BIO_uptr memory(BIO_new(BIO_s_mem()), jwt::bio_deletor);
    PEM_write_bio_PrivateKey(memory.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* bytes = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &bytes);
    // The bytes belong to the BIO, so they are copied before it is freed.
    return std::string(bytes, length);
}

// The token goes back in the fragment, with the caller's state unchanged. The page is a format
// string, so its one pair of braces is the token's place.
server::Response SendBack(const std::string& token) {
    constexpr const char* Page = R"(<script>
        const asked = new URLSearchParams(location.search);
        location.replace(asked.get("redirect_uri") + "#id_token={}&state=" + asked.get("state"));
    </script>)";
    return {.contentType = "text/html", .body = fmt::format(Page, token)};
}

}  // namespace

LocalIssuer::LocalIssuer(server::Clock clock) : clock(std::move(clock)) {
    const jwt::EC_PKEY_uptr key(EVP_RSA_gen(2048), jwt::ev_pkey_deletor);
    privateKey = Pem(key.get());
    const RSA* rsa = EVP_PKEY_get0_RSA(key.get());
    const base::Json entry{
        {"kty", "RSA"}, {"kid", KeyId}, {"n", Base64Url(RSA_get0_n(rsa))}, {"e", Base64Url(RSA_get0_e(rsa))}};

    // Answers what no route takes, /authorize among it. It holds this object's address, so the
    // object must stay where it is.
    server::Router router([this](const server::Request&) { return SendBack(TokenFor(BrowserSubject)); });
    router.Get("/keys", [entry](const server::Request&) {
        return server::JsonResponse({{"keys", base::Json::array({entry})}});
    });
    web = Must(server::HttpServer::Start({.listen = "127.0.0.1:0", .workerThreads = 1, .slowThreads = 1}, router));
}

server::Providers LocalIssuer::Providers() const {
    const server::ProviderSettings provider{ClientId, Url(), Url() + "/keys", Url() + "/authorize"};
    return {{"google", provider}, {"apple", provider}};
}

std::string LocalIssuer::TokenFor(const std::string& subject, const Flaws& flaws) const {
    // An empty flaw means the good value, so a test names just the field that it wants wrong.
    const auto unless = [](const std::string& flaw, const std::string& good) { return flaw.empty() ? good : flaw; };
    jwt::jwt_object token{jwt::params::algorithm("RS256"), jwt::params::secret(privateKey)};
    token.header().add_header("kid", unless(flaws.keyId, KeyId));
    token.add_claim("iss", unless(flaws.issuer, Url()))
        .add_claim("aud", unless(flaws.audience, ClientId))
        .add_claim("sub", subject)
        .add_claim("exp", base::UnixMilliseconds(clock() + std::chrono::hours(1)) / 1000);
    // In this library signature() gives the whole encoded token, header and claims included.
    return token.signature();
}

}  // namespace test
