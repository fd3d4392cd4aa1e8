#pragma once

#include <string_view>

namespace test {

/// Plays a script of calls as one new player, and throws when a promise to the game is broken. Each line is an action,
/// a space and a payload; "wait", "again" and "older" move the clock or hold the batch id back. Returns the number of
/// calls that were accepted.
int PlayCalls(std::string_view lines);

}  // namespace test
