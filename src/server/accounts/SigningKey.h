#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

struct evp_pkey_st;

namespace server {

/// The public half of an RSA key that a provider signs its tokens with.
class SigningKey {
public:
    /// From one entry of a JSON web key set; none for a key of another kind.
    static std::optional<SigningKey> FromJson(const base::Json& entry);

    /// Checks an RS256 signature.
    bool Signed(std::string_view message, std::string_view signature) const;

private:
    std::shared_ptr<evp_pkey_st> key;
};

}  // namespace server
