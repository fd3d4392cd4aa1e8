#pragma once

#include <functional>

#include "base/Ticks.h"

namespace server {

/// The time in UTC, read from any thread. Only the deadlines of connections use the machine's own clock.
using Clock = std::function<base::Ticks()>;

}  // namespace server
