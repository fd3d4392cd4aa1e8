#pragma once

#include "game/field/combat/BattleSettings.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/movement/TamerMotor.h"
#include "game/field/party/PartyFieldController.h"
#include "game/state/SaveSession.h"
#include "journeys/Journey.h"

namespace test {

/// A journey that begins in the field, signed in, with a prepared save. A disagreement with the server fails it.
class FieldJourney : public Journey {
protected:
    FieldJourney();

    /// Puts `save` on the server and starts in one of the game's scenes, or in "Field" of tests/content.
    void Enter(const std::string& scene = "Field");
    /// Quits, and comes back to a scene with whatever the server has kept.
    void Reenter(const std::string& scene = "Field");

    /// Until the server has answered all that was sent.
    void Settle();
    void UntilToast(std::string_view text, double seconds = PatienceSeconds);
    /// Puts the tamer somewhere, or a few steps from an entity, and lets the camera and the partner catch up.
    void StandAt(const engine::Vec3& point);
    void StandBy(std::string_view entityName);
    /// Taps the auto button until it has this mode.
    void Choose(game::AutoMode mode);
    static Vec2 OnScreen(const engine::Vec3& point);
    /// Sends the tamer there by the world map.
    void TapOnTheMap(const engine::Vec3& place);
    /// The first monster of its species.
    static game::Combatant& Wild(const std::string& species);

    /// A piece of the screen, by the name of its entity.
    struct Placed {
        std::string_view name;
        engine::Rect rect;
    };
    /// The HUD's controls and readouts that are shown, and those of a boss's overlay.
    static std::vector<Placed> Controls();
    /// Fails for each two that overlap, unless one is part of the other.
    static void ExpectApart(const std::vector<Placed>& pieces);
    /// At the smallest and the largest UI size, the prompt that is shown and the controls keep apart.
    void ExpectClearOfThePrompt();

    template <class T>
    static T& The() {
        return *engine::Ref<T>(engine::World::Current().Find<T>());
    }
    static core::SaveData& Record() { return The<game::SaveSession>().Data; }
    static game::Combatant& Tamer() { return The<game::TamerCombat>().Self(); }
    static game::Combatant& Partner() {
        return *engine::Ref<game::Combatant>(The<game::TamerCombat>().ActivePartner());
    }

    /// At first a tamer named Mali, past the story and the tutorial, with an Embit.
    core::SaveData save;
    /// A folder whose baked files stand in for the game's.
    std::filesystem::path contentOnTop;
    /// Those that `UntilToast` has not yet passed.
    std::deque<std::string> toasts;

private:
    base::Subscription toastsHeard;
};

}  // namespace test
