#pragma once

namespace net {

/// The code of every error that means no answer came.
inline constexpr const char* NetworkFailure = "network";

}  // namespace net
