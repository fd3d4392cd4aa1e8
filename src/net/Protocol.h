#pragma once

#include <string_view>

// What the game and the server agree on. docs/protocol.md describes each call.
namespace net {

namespace Routes {
inline constexpr std::string_view Health = "/healthz";
inline constexpr std::string_view Providers = "/v1/auth/providers";
inline constexpr std::string_view Anonymous = "/v1/auth/anonymous";
inline constexpr std::string_view IdentitySignIn = "/v1/auth/identity/sign-in";
inline constexpr std::string_view IdentityLink = "/v1/auth/identity/link";
inline constexpr std::string_view PasswordSignIn = "/v1/auth/password/sign-in";
inline constexpr std::string_view PasswordAdd = "/v1/auth/password/add";
inline constexpr std::string_view SignOut = "/v1/auth/sign-out";
inline constexpr std::string_view Player = "/v1/player";
inline constexpr std::string_view StorageLoad = "/v1/storage/load";
inline constexpr std::string_view StorageSave = "/v1/storage/save";
inline constexpr std::string_view Live = "/v1/live";
inline constexpr std::string_view Play = "/play";           // The browser game.
inline constexpr std::string_view Scripts = "/v1/script/";  // The script's name follows.
}  // namespace Routes

/// The `code` of a refused call, which the client passes on in `base::Error::code`.
namespace ErrorCodes {
inline constexpr const char* InvalidParameters = "invalid parameters";
inline constexpr const char* Unauthorized = "unauthorized";
inline constexpr const char* WrongCredentials = "wrong credentials";
inline constexpr const char* OtherSite = "other site";
inline constexpr const char* AlreadyLinked = "already linked";
inline constexpr const char* AlreadyInRoom = "already in a room";
inline constexpr const char* RoomFull = "room full";
inline constexpr const char* NotFound = "not found";
inline constexpr const char* TooLarge = "too large";
inline constexpr const char* RateLimited = "rate limited";
inline constexpr const char* Unavailable = "unavailable";
}  // namespace ErrorCodes

/// A sign-in token is this many lower-case hexadecimal digits.
inline constexpr std::size_t TokenLength = 64;

enum class IdentityProvider { Google, Apple };

/// A provider's name on the wire, on the login page and in the server's settings.
constexpr std::string_view ProviderKey(IdentityProvider provider) {
    return provider == IdentityProvider::Google ? "google" : "apple";
}

}  // namespace net
