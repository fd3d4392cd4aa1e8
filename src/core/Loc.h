#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"

namespace core {

enum class Language { Thai, English };

/// The language of the running game, which picks one text of each Thai and English pair.
struct Loc {
    /// Assigning it tells no one; `Set` does.
    static inline Language Current = Language::Thai;
    static inline base::Event<> Changed;

    static bool English() { return Current == Language::English; }

    static void Set(Language language) {
        if (language == Current) return;
        Current = language;
        Changed.Raise();
    }

    /// The Thai text also stands in for a missing English one.
    static std::string T(std::string_view th, std::string_view en) {
        return std::string(English() && !en.empty() ? en : th);
    }
};

}  // namespace core
