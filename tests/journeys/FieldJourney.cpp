/*
 * Starts field tests with a prepared save and gives them their ways to move, wait and look. Enter
 * writes `save` to the data folder and passes through Reenter, which sets the content folders and
 * signs in as a guest. The helpers then work on whichever world is current, looking entities up at
 * each call, so they still hold after a change of scene. Toasts are collected from construction on
 * and used up by UntilToast.
 */
#include "journeys/FieldJourney.h"

#include "base/Files.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/account/ServerSync.h"
#include "game/field/input/PromptBar.h"
#include "game/state/GameMessages.h"
#include "game/ui/hud/maps/WorldMapPanel.h"

namespace test {
namespace {

using game::ServerSync;

/// Not faded out, as the dance button is in a boss's fight.
bool Seen(const engine::Entity& entity) {
    // A group's fading covers its children, so one fully transparent ancestor is enough to hide
    // the entity. A half-faded one still counts as seen.
    for (const engine::Entity* at = &entity; at; at = at->Parent()) {
        if (const auto* group = at->Get<engine::CanvasGroup>(); group && group->alpha <= 0.f) return false;
    }
    return true;
}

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
    // The list is assigned afresh, so entering repeatedly does not pile folders up; `contentOnTop`
    // goes last.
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
    // Tapped only if the map is closed. The marker's parent is the map's area: with its corner at
    // (100, 50) and a size of 400 by 200, a share of (0.25, 0.5) is tapped at (200, 150).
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
    // The mode is compared before each tap, so the right one is left alone. After a tap the
    // condition gives false, and the next check sees the result.
    Until([&] { return game::BattleSettings::Mode == mode || (Tap("Auto"), false); }, "the auto mode", 1);
}

engine::Vec2 FieldJourney::OnScreen(const engine::Vec3& point) {
    return engine::Camera::Main()->WorldToScreen(point);
}

game::Combatant& FieldJourney::Wild(const std::string& species) {
    const engine::Ref<engine::Entity> monster = engine::World::Current().Find(species + "_1");
    return *monster->Get<game::Combatant>();
}

std::vector<FieldJourney::Placed> FieldJourney::Controls() {
    // Static, because each Placed keeps only a view of its name. Names that are absent or faded
    // out are passed over, so one list serves every state of the HUD.
    static constexpr std::string_view Names[] = {
        // Along the top,
        "HUD_Canvas/TamerCard", "HUD_Canvas/PartnerCard", "PartyBar", "HUD_Canvas/TargetFrame", "HUD_Canvas/Menus",
        "CombatHud/Auto", "HUD_Canvas/Minimap", "HUD_Canvas/Clock", "HUD_Canvas/Gold", "OnlinePill", "SocialButton",
        // the left hand's,
        "HUD_Canvas/Joystick", "ControlSwitch", "DanceButton", "Dodge",
        // the middle of the bottom,
        "QuickItemBar", "Stamina",
        // and the right hand's.
        "CombatHud/Attack", "Skill1", "Skill2", "CombatHud/Form", "Form/Chip", "CombatHud/Cheer", "CombatHud/Guard",
        "CombatHud/Hex", "HUD_Canvas/Capture", "LeaveDungeon"};
    std::vector<Placed> shown;
    for (const std::string_view name : Names) {
        if (engine::Entity* entity = engine::World::Current().Find(name); entity && Seen(*entity))
            shown.push_back({name, engine::UiRect::Of(*entity).OnScreen()});
    }
    return shown;
}

void FieldJourney::ExpectApart(const std::vector<Placed>& pieces) {
    // "Form/Chip" is part of "CombatHud/Form", because it starts with that name's last piece and a
    // slash, "Form/". Such a pair may overlap, and is tested in both directions.
    const auto partOf = [](std::string_view part, std::string_view whole) {
        const std::string_view last = whole.substr(whole.rfind('/') + 1);
        return part.starts_with(fmt::format("{}/", last));
    };
    for (auto a = pieces.begin(); a != pieces.end(); ++a) {
        for (auto b = std::next(a); b != pieces.end(); ++b) {
            if (partOf(a->name, b->name) || partOf(b->name, a->name)) continue;
            EXPECT_FALSE(a->rect.Overlaps(b->rect)) << a->name << " and " << b->name;
        }
    }
}

void FieldJourney::ExpectClearOfThePrompt() {
    AtEachUiSize([] {
        // Gathered anew at each UI size, since the rectangles change with it.
        std::vector<Placed> pieces = Controls();
        pieces.push_back({"Prompt", game::PromptBar::OnScreen().at(0)});
        ExpectApart(pieces);
    });
}

void FieldJourney::UntilToast(std::string_view text, double seconds) {
    const auto find = [&] {
        return std::ranges::find_if(toasts, [&](const std::string& toast) { return toast.contains(text); });
    };
    Until([&] { return find() != toasts.end(); }, text, seconds);
    // Drops the match and all before it, so the same toast cannot satisfy a later call, and the
    // order of calls is the order of toasts. The search is repeated because toasts arriving during
    // the wait invalidate a deque's iterators.
    toasts.erase(toasts.begin(), find() + 1);
}

}  // namespace test
