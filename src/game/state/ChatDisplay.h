#pragma once

#include "game/Prelude.h"

namespace game {

enum class ChatShow { All, BubblesOnly, Hidden };

/// How much of other players' chat this device shows.
struct ChatDisplay {
    static inline Event<> Changed;

    static ChatShow Mode();
    static void SetMode(ChatShow mode);
    static void Next();
    static void Reset();

    static bool ShowLines() { return Mode() == ChatShow::All; }
    static bool ShowBubbles() { return Mode() != ChatShow::Hidden; }
    static std::string Label();
};

}  // namespace game
