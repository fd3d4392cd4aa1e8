#include "journeys/FieldJourney.h"

#include "base/Files.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/account/ServerSync.h"
#include "game/state/GameMessages.h"
#include "game/ui/hud/maps/WorldMapPanel.h"

namespace test {
namespace {

using game::ServerSync;

}  // namespace

FieldJourney::FieldJourney() : save(core::SaveData::NewCharacter("female")) {
    save.playerName = "Mali";
    save.prologueDone = save.tutorialDone = true;
    save.ownedMembers = {"embit"};
    toastsHeard = game::GameMessages::Posted.Subscribe([this](const std::string& text) { toasts.push_back(text); });
}

void FieldJourney::Enter(const std::string& scene) {
    ASSERT_TRUE(base::WriteFileAtomically(DataFolder() / "tirvast_save.json", save.ToJson()));
    Reenter(scene);
}

void FieldJourney::Reenter(const std::string& scene) {
    options.content = {base::ContentFolder() / "tests"};
    if (!contentOnTop.empty()) options.content.push_back(contentOnTop);
    StartAsGuest(scene, save);
}

void FieldJourney::Settle() {
    Until(ServerSync::Idle, "the server's answers");
}

void FieldJourney::StandAt(const engine::Vec3& point) {
    The<game::TamerMotor>().Agent().Warp(point);
    Wait(1);
}

void FieldJourney::TapOnTheMap(const engine::Vec3& place) {
    if (!Shown("MapWindow")) Tap("Minimap");
    const engine::Rect map =
        engine::UiRect::Of(*engine::World::Current().Find("MapWindow")->Descendant("PlayerMarker")->Parent())
            .OnScreen();
    Tap(map.min + map.Size() * The<game::WorldMapPanel>().Area().ShareOf(place));
}

void FieldJourney::StandBy(std::string_view entityName) {
    const engine::Ref<engine::Entity> entity = engine::World::Current().Find(entityName);
    StandAt(entity->Position() - engine::Axis::Forward * 4.5f);
}

void FieldJourney::Choose(game::AutoMode mode) {
    Until([&] { return game::BattleSettings::Mode == mode || (Tap("Auto"), false); }, "the auto mode", 1);
}

engine::Vec2 FieldJourney::OnScreen(const engine::Vec3& point) {
    return engine::Camera::Main()->WorldToScreen(point);
}

game::Combatant& FieldJourney::Wild(const std::string& species) {
    const engine::Ref<engine::Entity> monster = engine::World::Current().Find(species + "_1");
    return *monster->Get<game::Combatant>();
}

void FieldJourney::UntilToast(std::string_view text, double seconds) {
    const auto find = [&] {
        return std::ranges::find_if(toasts, [&](const std::string& toast) { return toast.contains(text); });
    };
    Until([&] { return find() != toasts.end(); }, text, seconds);
    toasts.erase(toasts.begin(), find() + 1);
}

}  // namespace test
