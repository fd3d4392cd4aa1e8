#pragma once

#include <string>

#include "base/Json.h"
#include "base/Task.h"
#include "net/Http.h"

// How the clients of the online services read what the server says.
namespace net {

/// The body of a successful call; otherwise the server's own message and code.
base::Task<std::string> BodyOf(base::Task<HttpResponse> call);

/// For a call whose answer says nothing more than that it was done.
base::Task<> Acknowledged(base::Task<std::string> call);

base::Result<base::Json> ObjectIn(const base::Result<std::string>& body);

/// Empty when the key is missing or holds no text.
std::string TextIn(const base::Json& object, const char* key);

std::unexpected<base::Error> UnreadableAnswer();

}  // namespace net
