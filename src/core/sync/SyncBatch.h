#pragma once

#include <cstddef>

namespace core {

/// The most events that one numbered batch carries: the game sends no more, and the server takes no more.
inline constexpr std::size_t MostEventsPerBatch = 40;

}  // namespace core
