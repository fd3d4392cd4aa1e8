#pragma once

#include "core/sync/ServerResponse.h"
#include "game/Prelude.h"

/// The one gateway to the game server.
namespace game::ServerApi {

inline constexpr std::string_view Script = "tirvast";

/// Tells this run of the game from others on the same account.
const std::string& SessionId();

/// The payload with the session's id as its first key.
std::string WithSession(std::string_view payloadJson);

/// It faults when no answer came that could be read. A refusal is an answer, with `ok` false. It sets no deadline.
Task<core::ServerResponse> CallAsync(std::string action, std::string payloadJson, std::int64_t batchId = 0);

}  // namespace game::ServerApi
