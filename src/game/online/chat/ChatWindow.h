#pragma once

#include "engine/ui/kit/Widget.h"
#include "game/Prelude.h"

namespace game {

/// The chat on the HUD: a pill that tells of the room, and the log, which opens to be typed in.
class ChatWindow final : public Component {
public:
    static void EnsureInHud();

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void BuildPanel();
    void Listen();
    void SetOpen(bool on);
    void SendTyped();
    void Refresh();
    void RefreshPill();
    void RefreshControls();
    void RefreshLog();

    static inline Ref<ChatWindow> instance;

    engine::Widget pill, dot, controls, channel, send;
    engine::WidgetOf<engine::Canvas> layer;
    engine::WidgetOf<engine::UiImage> panel;
    engine::WidgetOf<engine::Text> log;
    engine::WidgetOf<engine::InputField> input;
    bool open = false, partyChannel = false;
    int unread = 0;
    double nextRefresh = 0;
    /// The last frame in which one of the chat's own buttons went down.
    std::int64_t pressedFrame = -1;
    Subscriptions listening;
};

}  // namespace game
