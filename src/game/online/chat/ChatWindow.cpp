/*
 * Puts a pill and a chat panel on the HUD and redraws both from shared state: the room's
 * connection, the party and the stored chat lines. New lines, changes of language or display
 * settings and a half-second timer all end in Refresh, which rewrites pill, controls and log in
 * one pass. SetOpen switches between the passive log and the panel for typing. Typed text leaves
 * through NetChat::Send and comes back as an added line, the same way as everyone else's.
 */
#include "game/online/chat/ChatWindow.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "game/field/input/PromptBar.h"
#include "game/online/chat/ChatLog.h"
#include "game/online/chat/NetChat.h"
#include "game/online/panel/OnlineHud.h"
#include "game/online/room/NetPresence.h"
#include "game/online/social/SocialParty.h"
#include "game/skin/Skin.h"
#include "game/state/ChatDisplay.h"

namespace game {
namespace {

using engine::Align, engine::Anchor, engine::Key, engine::Platform, Skin::Finish;

// The room state has no event here and closed lines fade with age, so the window also redraws on a
// timer.
constexpr double RefreshSeconds = .5;
constexpr float PillDrop = 416.f;
constexpr float PanelWidth = 720.f, PanelBottom = 178.f, LogMargin = 16.f;
constexpr float Gap = 10.f, ControlHeight = 52.f, BesideButton = 130.f;
// The controls reach up to 62 (Gap 10 plus height 52), so an open log that starts at 70 clears
// them by 8.
constexpr float LogBottomOpen = 70.f, LogBottomClosed = 8.f;
constexpr Color Glass{.05f, .07f, .12f, .72f}, Rim{.9f, .71f, .31f, .55f};
constexpr Color OnlineDot{.35f, .95f, .45f}, JoiningDot{1.f, .8f, .25f}, OfflineDot{.6f, .6f, .65f};
/// Closed, the log lies under the rest of the HUD; open, over the talk prompts that share its place.
constexpr int OrderClosed = 9, OrderOpen = 310;

// Connected is asked before Joining, so a live room wins if both hold. With one player the English
// text is "1 player here", with two "2 players here".
std::pair<std::string, Color> RoomState() {
    if (NetPresence::Connected()) {
        const int count = NetPresence::PlayersHere();
        return {std::to_string(count) + Loc::T(" คนในแมพ", count == 1 ? " player here" : " players here"), OnlineDot};
    }
    if (NetPresence::Joining()) return {Loc::T("กำลังเชื่อมต่อ...", "Connecting..."), JoiningDot};
    return {Loc::T("ออฟไลน์", "Offline"), OfflineDot};
}

}  // namespace

void ChatWindow::EnsureInHud() {
    if (instance) return;
    // When the HUD gives no layer, instance stays empty and a later call tries again.
    if (const auto root = OnlineHud::AddLayer("NetChat")) instance = root.Owner().Add<ChatWindow>();
}

void ChatWindow::OnCreate() {
    pill = OnlineHud::AddPill(engine::Widget(Owner()), "OnlinePill", PillDrop, "Hud/chat", [this] { SetOpen(!open); });
    const auto lamp = pill.AddBox("Dot", {Anchor::Left, {30, -11}, {16, 16}});
    lamp->outline = {Glass.WithAlpha(1.f), 2.f};
    dot = lamp;
    BuildPanel();
    Listen();
    // Has to come last: it touches the layer, panel and controls, and its Refresh writes to the
    // pill, the dot and the log.
    SetOpen(false);
}

void ChatWindow::OnFrame() {
    if (open && engine::Input::RawKeyboard()[Key::Escape].pressed) SetOpen(false);
    // On a chat that is already open this just focuses the input again and redraws.
    if (engine::Input::Pressed(Key::Enter)) SetOpen(true);
    if (Time::Real() >= nextRefresh) Refresh();
}

// The closed log steps above the talk prompts that would cover it.
void ChatWindow::OnLateFrame() {
    // Starting from the resting place every frame lets the log drop back once the prompts are
    // gone.
    panel.Area().SetPosition({0.f, PanelBottom});
    if (open || log->GetText().empty()) return;
    for (const engine::Rect& prompt : PromptBar::OnScreen()) {
        // Measured anew for each prompt, because stepping over the one before may have moved the
        // log.
        const engine::Rect lines = log.Area().OnScreen();
        if (prompt.Overlaps(lines)) panel.Area().SetScreenPosition({lines.Center().x, prompt.max.y});
    }
}

void ChatWindow::BuildPanel() {
    layer = engine::Widget(Owner()).AddCanvas(OrderClosed);
    panel = layer.AddBox("ChatPanel", {Anchor::Bottom, {0, PanelBottom}, {PanelWidth, 0}});
    panel->takesPointer = false;
    log = panel.AddLabel("Log", {Anchor::StretchBottom, {}, {}, engine::Margins::Sides(LogMargin)}, "",
                         {.size = 24, .align = Align::BottomLeft, .outline = {Color::Black.WithAlpha(.9f), 2.f}});

    controls = panel.AddArea("Controls", {Anchor::StretchBottom, {0, Gap}, {0, ControlHeight}});
    input = controls.AddInput("Input", {}, "", NetChat::MaxChars, 24.f);
    const auto switchChannel = [this] {
        // Refresh, reached through SetOpen, puts the flag back to false outside a party. SetOpen
        // also returns the focus that the button took.
        partyChannel = !partyChannel;
        SetOpen(true);
    };
    channel = OnlineHud::AddButton(controls, "Channel", {Anchor::Left, {Gap, 0}, {112, ControlHeight}}, switchChannel,
                                   {Finish::Blue, 22});
    send = OnlineHud::AddButton(controls, "Send", {Anchor::Right, {-Gap, 0}, {110, ControlHeight}},
                                [this] { SendTyped(); }, {Finish::Gold, 26});
}

void ChatWindow::Listen() {
    listening += NetChat::Added().Subscribe([this](const NetChat::Line& line) {
        // Only other players' lines count as unread, and only while the chat is closed.
        if (!open && !line.mine && !line.system) ++unread;
        Refresh();
    });
    for (Event<>* change : {&Loc::Changed, &ChatDisplay::Changed})
        listening += change->Subscribe([this] { Refresh(); });
    listening += Service<engine::Ui>().Pressing.Subscribe([this](const Entity* pressed) {
        if (pressed && pressed->IsWithin(Owner())) pressedFrame = Time::FrameCount();
    });
    input->Submitted.Listen([this](const std::string&) { SendTyped(); });
    // A finger on the pill or the channel also takes the focus, but that tap has its own meaning.
    input->EditEnded.Listen([this](const std::string& text) {
        // Text left in the field keeps the chat open when the focus goes.
        if (Platform::IsMobile() && text.empty() && pressedFrame != Time::FrameCount()) SetOpen(false);
    });
}

void ChatWindow::SetOpen(bool on) {
    open = on;
    if (open) unread = 0;
    layer->sortingOrder = open ? OrderOpen : OrderClosed;
    panel->color = open ? Glass : Color::Clear;
    panel->outline = {open ? Rim : Color::Clear, 1.5f};
    controls.SetShown(open);
    // The controls are shown first, so the field is visible when it takes the focus.
    if (open) input->Focus();
    Refresh();
}

// A refused line stays in the field to be sent again. After a success, mobile closes the chat,
// while other platforms keep the focus for the next line.
void ChatWindow::SendTyped() {
    if (NetChat::Send(input->GetText(), partyChannel)) {
        input->SetText("");
        if (Platform::IsMobile()) return SetOpen(false);
    }
    input->Focus();
}

void ChatWindow::Refresh() {
    // Any refresh puts off the timed one: after a new line at 10.2 s, the timer is next due at
    // 10.7 s.
    nextRefresh = Time::Real() + RefreshSeconds;
    RefreshPill();
    RefreshControls();
    RefreshLog();
}

void ChatWindow::RefreshPill() {
    const auto [text, color] = RoomState();
    pill.Caption().SetText(OnlineHud::WithCount(text, unread));
    dot.Face().color = color;
}

void ChatWindow::RefreshControls() {
    const bool inParty = SocialParty::InParty();
    // Leaving the party falls back to the map channel. This must precede the caption and colour
    // below, which read the flag.
    partyChannel = partyChannel && inParty;
    channel.SetShown(inParty);
    channel.Caption().SetText(partyChannel ? Loc::T("ปาร์ตี้", "Party") : Loc::T("แมพ", "Map"));
    Skin::Dress(channel, partyChannel ? Finish::Green : Finish::Blue);
    // In a party the left margin of 130 makes room for the channel button, which ends at 122. The
    // input is then 460 wide in the 720 panel, and 580 without the button.
    input.Area().SetMargins({inParty ? BesideButton : Gap, 0.f, BesideButton, 0.f});
    input->placeholder->SetText(Loc::T("พิมพ์ข้อความ...", "Type a message..."));
    send.Caption().SetText(Loc::T("ส่ง", "Send"));
}

void ChatWindow::RefreshLog() {
    log->SetText(ChatLog::Compose(open));
    // The width has to match the label's own, 720 less 16 on either side, or the wrapped lines
    // would be measured wrongly.
    const float height = log->GetText().empty() ? 0.f : log->PreferredHeight(PanelWidth - 2.f * LogMargin);
    const float bottom = open ? LogBottomOpen : LogBottomClosed;
    log.Area().SetPosition({0.f, bottom});
    log.Area().SetHeight(height);
    // For a log 100 high the panel is 180 when open (70 + 100 + 10) and 108 when closed (8 + 100).
    // An open, empty chat is just 70.
    panel.Area().SetHeight(bottom + height + (open && height > 0.f ? Gap : 0.f));
}

}  // namespace game
