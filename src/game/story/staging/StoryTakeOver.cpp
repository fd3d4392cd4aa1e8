/*
 * Switches off what would disturb the story and remembers it, so that Release can switch the same
 * things back on. Components go through Suspend, while entities are gathered in a list and
 * deactivated together. The world clock is held at a fixed hour for the same span.
 */
#include "game/story/staging/StoryTakeOver.h"

#include "engine/particles/ParticleSystem.h"
#include "game/field/input/TamerInputController.h"
#include "game/presentation/characters/TamerAnimator.h"
#include "game/world/atmosphere/WorldClock.h"

namespace game {
namespace {

constexpr float StoryHour = 8.5f;

}  // namespace

StoryTakeOver::StoryTakeOver(Entity& tamer) {
    const World& world = World::Current();
    Suspend(tamer.Get<TamerInputController>());
    Suspend(tamer.Get<TamerAnimator>());
    // Not only its canvas: the keys that turn the story's pages would also attack, and open the chat.
    hidden.emplace_back(world.Find("HUD_Canvas"));
    for (engine::ParticleSystem* system : world.FindAll<engine::ParticleSystem>()) {
        if (system->Owner().name == "BlossomPetals") Suspend(system);
    }
    for (Entity* root : world.SceneRoots()) {
        // Inactive ones are left out, so Release does not wake a monster that was already off.
        if (root->ActiveSelf() && root->name.starts_with("Wild_")) hidden.emplace_back(root);
    }
    hidden.emplace_back(tamer.Child("CaptureOrb"));
    for (Entity* entity : hidden) entity->SetActive(false);
    if (WorldClock* clock = WorldClock::Instance()) clock->Hold(StoryHour);
}

void StoryTakeOver::Release() {
    if (WorldClock* clock = WorldClock::Instance()) clock->Unhold();
    // Exchanging empties each list before it is walked, so a second call finds nothing to restore.
    for (Component* component : std::exchange(suspended, {})) component->SetEnabled(true);
    for (Entity* entity : std::exchange(hidden, {})) entity->SetActive(true);
}

void StoryTakeOver::Suspend(Component* component) {
    // A component that was already disabled is not recorded, and so stays disabled after the
    // release.
    if (!component->Enabled()) return;
    component->SetEnabled(false);
    suspended.emplace_back(component);
}

}  // namespace game
