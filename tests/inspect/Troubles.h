#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace test {

/// The warnings and errors that the game logs while it lives, for a test to fail on those it did not expect.
class Troubles {
public:
    /// Each as "[Warning] words", in the order they came.
    std::vector<std::string> Lines() const;

private:
    void Note(engine::LogType type, std::string_view message);

    mutable std::mutex mutex;
    std::vector<std::string> lines;
    engine::Log::Listener listener{std::bind_front(&Troubles::Note, this)};
};

}  // namespace test
