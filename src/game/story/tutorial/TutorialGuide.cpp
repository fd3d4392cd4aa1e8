/*
 * Starts a guide after a scene has loaded if the save says that the tutorial is not done, then
 * shows its cards one by one. Guide waits for the HUD, sets the overlay's index and lets ShowStep
 * wait for each card. The overlay answers through its advance and skipped flags, which are polled
 * every frame.
 */
#include "game/story/tutorial/TutorialGuide.h"

#include "engine/assets/Scenes.h"
#include "game/field/movement/TamerMotor.h"
#include "game/state/SaveSession.h"
#include "game/story/PrologueDirector.h"
#include "game/story/tutorial/TutorialOverlay.h"
#include "game/story/tutorial/TutorialStep.h"

namespace game {
namespace {

constexpr float HudSecondsBefore = 2.5f;
constexpr float MetresToWalk = 4.f, EarliestAutoDone = .5f, PauseAfterAutoDone = .4f;

bool Ready() {
    const SaveSession* session = SaveSession::Instance();
    return session && session->Data.prologueDone && !World::Current().Find<PrologueDirector>() &&
           World::Current().Find("HUD_Canvas");
}

}  // namespace

void TutorialGuide::Hook() {
    Service<engine::Scenes>().Loaded.Listen([](const std::string&) {
        const SaveSession* session = SaveSession::Instance();
        if (session && !session->Data.tutorialDone) Entity::Create("TutorialGuide").Add<TutorialGuide>();
    });
}

Routine TutorialGuide::Guide() {
    // Time counts just while Ready holds. An interruption pauses the count but does not reset it.
    for (float waited = 0.f; waited <= HudSecondsBefore; waited += Ready() ? Time::RealDelta() : 0.f)
        co_await NextFrame();

    auto& overlay = Owner().Add<TutorialOverlay>();
    for (int index = 0; index < std::ssize(TutorialStep::All) && !overlay.skipped; ++index) {
        overlay.index = index;
        co_await ShowStep(overlay);
    }
    // Reached after the last card and after a skip alike, so either one ends the tutorial for this
    // save.
    if (SaveSession* session = SaveSession::Instance()) {
        session->Data.tutorialDone = true;
        session->Persist();
    }
    // The overlay sits on the same entity and goes with it.
    Owner().Destroy();
}

Routine TutorialGuide::ShowStep(Ref<TutorialOverlay> overlay) {
    const Entity& tamer = TamerMotor::Find()->Owner();
    const Vec3 start = tamer.Position();
    const double begun = Time::Real();
    // Clearing the flag first keeps the press that closed the last card from closing this one too.
    for (overlay->advance = false; !overlay->advance && !overlay->skipped; co_await NextFrame()) {
        // Distance is measured in a straight line from where the card appeared. Five metres
        // covered in .3 seconds still wait until .5 seconds have passed.
        if (TutorialStep::All[overlay->index].doneByWalking && Time::Real() - begun > EarliestAutoDone &&
            glm::distance(tamer.Position(), start) > MetresToWalk) {
            co_await RealSeconds(PauseAfterAutoDone);
            co_return;
        }
    }
}

}  // namespace game
