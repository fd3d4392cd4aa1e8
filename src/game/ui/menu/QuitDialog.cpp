/*
 * Asks for confirmation in a window over a dimmed screen, and on yes saves, gives the server a
 * moment to catch up and quits the application. The cancel button and a press on the dimmed
 * surroundings share one action, which destroys the owning entity.
 */
#include "game/ui/menu/QuitDialog.h"

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/account/ServerSync.h"
#include "game/skin/Skin.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using engine::Anchor;

constexpr double LongestWaitSeconds = 4;

engine::Placement Line(float y, float height) {
    return {Anchor::StretchTop, {0, -y}, {0, height}, {30, 0, 30, 0}};
}

}  // namespace

void QuitDialog::OnCreate() {
    const auto cancel = [this] { Owner().Destroy(); };
    const auto box = Skin::AddWindow(engine::Widget(Owner()).AddDim("Dim", .55f, cancel), "Box", {820, 380});
    box.AddLabel("Question", Line(36, 70), Loc::T("ออกจากเกมใช่ไหม?", "Quit the game?"),
                 {.size = 48, .color = Skin::Gold});
    box.AddLabel("Note", Line(116, 80),
                 Loc::T("ความคืบหน้าจะถูกบันทึกก่อนออก", "Your progress is saved before the game closes."),
                 {.size = 30, .color = Skin::Dim});
    Skin::AddButton(box, "Yes", {Anchor::Bottom, {-185, 40}, {330, 86}}, QuitLabel(), [this] { Run(QuitNow()); },
                    {Skin::Finish::Red, 36});
    Skin::AddButton(box, "No", {Anchor::Bottom, {185, 40}, {330, 86}}, Loc::T("ยกเลิก", "Cancel"), cancel, {.size = 36});
}

// The position and the save are handed over before the wait starts, so that the wait can cover
// them. Without a session there is nothing to persist, but the game still quits.
Routine QuitDialog::QuitNow() {
    ServerSync::HurryPosition();
    if (SaveSession* session = SaveSession::Instance()) session->Persist();
    engine::Preferences::Flush();
    const double deadline = Time::Real() + LongestWaitSeconds;
    // Ends as soon as the sync is idle, or after 4 seconds, so a server that doesn't answer can't
    // keep the game open.
    co_await Until([deadline] { return ServerSync::Idle() || Time::Real() > deadline; });
    engine::Application::Current().Quit();
}

}  // namespace game
