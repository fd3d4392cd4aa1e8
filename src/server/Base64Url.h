#pragma once

#include <string>
#include <string_view>

// Unpadded, URL-safe base 64.
namespace server {

std::string EncodeBase64Url(std::string_view bytes);
/// Empty for any other text.
std::string DecodeBase64Url(std::string_view text);

}  // namespace server
