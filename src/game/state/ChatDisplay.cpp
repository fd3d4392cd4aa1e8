/*
 * Keeps the chat mode in the device's preferences with no copy in memory, so a listener of
 * `Changed` that asks for `Mode` gets what was just stored.
 */
#include "game/state/ChatDisplay.h"

#include "engine/platform/Preferences.h"

namespace game {
namespace {

constexpr std::string_view Key = "tirvast.chatshow";

// In the order of `ChatShow`, whose values index it.
constexpr struct {
    std::string_view th, en;
} Labels[] = {{"แสดง", "Show"}, {"เฉพาะฟองคำพูด", "Bubbles only"}, {"ซ่อน", "Hidden"}};
constexpr int ModeCount = std::size(Labels);

}  // namespace

ChatShow ChatDisplay::Mode() {
    // Clamped so that a stray stored number still has a label: 7 reads as `Hidden`.
    return static_cast<ChatShow>(std::clamp(engine::Preferences::GetInt(Key), 0, ModeCount - 1));
}

void ChatDisplay::SetMode(ChatShow mode) {
    engine::Preferences::SetInt(Key, std::to_underlying(mode));
    engine::Preferences::Flush();
    Changed.Raise();
}

void ChatDisplay::Next() {
    // Wraps round, from `Hidden` (2) back to `All` (0).
    SetMode(static_cast<ChatShow>((std::to_underlying(Mode()) + 1) % ModeCount));
}

void ChatDisplay::Reset() {
    engine::Preferences::Delete(Key);
    Changed.Raise();
}

std::string ChatDisplay::Label() {
    const auto& [th, en] = Labels[std::to_underlying(Mode())];
    return Loc::T(th, en);
}

}  // namespace game
