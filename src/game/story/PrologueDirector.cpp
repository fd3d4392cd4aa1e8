/*
 * Runs the prologue as one chain of routines, each awaited before the next, from a black screen to
 * the return of control. Begin decides from the save whether to play it, and Story sets up the
 * state that the scenes share: the UI, the camera, the tamer and the take-over. Scenes start side
 * effects with Run and wait with co_await, so camera moves and gestures overlap the dialogue. The
 * choice of an egg and its hatching are defined apart from these scenes but use the same members.
 */
#include "game/story/PrologueDirector.h"

#include "engine/navigation/Navigation.h"
#include "game/account/AccountService.h"
#include "game/field/movement/TamerMotor.h"
#include "game/field/party/PartyFieldController.h"
#include "game/presentation/characters/TamerFace.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"
#include "game/story/staging/StoryChimes.h"
#include "game/story/staging/TamerGetUp.h"

namespace game {
namespace {

// Names the guardian flag of a Beat; false makes Say use the tamer's name.
constexpr bool Tamer = false;

/// It lasts until the next one.
void Express(const Entity& tamer, FaceExpression expression) {
    tamer.Get<TamerFace>()->Show(expression,
                                 expression == FaceExpression::Neutral ? 0.f : std::numeric_limits<float>::infinity());
}

void MarkDone() {
    SaveSession* session = SaveSession::Instance();
    if (!session) return;
    session->Data.prologueDone = true;
    session->Persist();
}

}  // namespace

TIRVAST_COMPONENT(PrologueDirector);

void PrologueDirector::Describe(Fields& fields) {
    fields.Required("uiTemplate", uiTemplate);
    fields.Required("guardian", guardian);
    fields.Required("eggs", eggs);
    fields.Required("wakePoint", wakePoint);
    fields.Required("guardianPoint", guardianPoint);
    fields.Required("hatchBurst", hatchBurst);
}

// A created character without a finished prologue gets the story if it owns no partner. If it owns
// one, the prologue is only marked done and the goal posted. In other cases the entity just goes
// away.
Routine PrologueDirector::Begin() {
    const SaveSession* session = SaveSession::Instance();
    if (!session) co_return;
    const core::SaveData& save = session->Data;
    if (save.characterCreated && !save.prologueDone) {
        // Whoever quit between the hatch and the end has a partner already, and gets no second one.
        if (save.ownedMembers.empty()) co_await Story();
        // Story has already done this by its end; the call here serves the path that skips Story.
        MarkDone();
        GameMessages::Post(PrologueScript::Goal());
    }
    Owner().Destroy();
}

Routine PrologueDirector::Story() {
    ui = uiTemplate->Instantiate().Get<StoryUI>();
    ui->Owner().name = "~StoryUI";
    // Set before the first wait, so that no frame shows the scene being arranged.
    ui->SetBlackout(1.f);
    co_await NextFrame();  // By then the tamer is dressed and everything has started.

    const SaveSession* session = SaveSession::Instance();
    // Without a session, or with another gender, the script uses its other Thai wording.
    male = session && session->Data.gender == "male";
    tamerName = AccountService::PlayerName().empty() ? Loc::T("เทมเมอร์", "Tamer") : AccountService::PlayerName();
    PlaceTamer();
    // It has to exist before Hatch, where PlacePartner suspends the partner's components through
    // it.
    takeOver.emplace(*tamer);
    tamer->Add<TamerGetUp>();
    Express(*tamer, FaceExpression::Blink);
    camera = Owner().Add<StoryCamera>();
    camera->Cut({Wakes(2.9f, 1.f, .2f), Wakes(0.f, 0.f, .1f), 38.f});

    co_await Narration();
    co_await Wake();
    co_await WorldTree();
    co_await Descent();
    co_await Meeting();
    // Choose hands its result back through this pointer. It returns only after a confirmed choice,
    // so the egg is set for Hatch and Farewell.
    Ref<PrologueEgg> egg;
    co_await Choose(&egg);
    co_await Hatch(egg);
    co_await Farewell(PartyFieldController::SpeciesName(egg->memberId));

    // Farewell has left the screen black, so none of this clearing up is seen. The save is marked
    // before the last fade, so quitting during the fade does not bring the prologue back.
    guardian->Hide();
    camera->Destroy();
    takeOver->Release();
    MarkDone();
    co_await ui->Letterbox(false, .01f);
    co_await ui->FadeBlack(0.f, 1.f);
    ui->Owner().Destroy();
}

void PrologueDirector::PlaceTamer() {
    TamerMotor& motor = *TamerMotor::Find();
    tamer = motor.Owner();
    // If no navigable point is found near the wake point, the wake point itself is used.
    motor.Agent().Warp(engine::Navigation::Sample(wakePoint->Position(), 8.f).value_or(wakePoint->Position()));
    tamer->SetYaw(0.f);
}

Routine PrologueDirector::Narration() {
    co_await Pause(.8f);
    ui->ShowSkip(true);
    co_await ui->Title(Loc::T("ทีร์วาสต์", "Tirvast"), Loc::T("คาร์โรว์มิสต์", "Carrowmist"), 1.6f);
    for (const std::string& line : PrologueScript::OldWorld(male)) co_await ui->Narrate(line);
    PlayChime(Chime::Burst, .8f);
    // The blackout is lifted inside the flash and not before it, so the scene does not show early.
    co_await ui->Flash(.9f, 2.2f, [this] { ui->SetBlackout(0.f); });
}

// Uses the first two waking lines by index; WorldTree speaks the third. The dialogue is hidden
// before the tamer gets up, so no line stays over the movement.
Routine PrologueDirector::Wake() {
    const Ref<TamerGetUp> body = tamer->Get<TamerGetUp>();
    // Started without waiting, so the bars move in while the pause below already counts.
    Run(ui->Letterbox(true, .8f));
    co_await Pause(1.2f);
    co_await Say({Tamer, PrologueScript::Waking()[0]});

    Express(*tamer, FaceExpression::Neutral);
    CamGo({Wakes(3.f, 1.2f, -1.1f), Wakes(0.f, 0.f, .3f), 42.f}, 2.4f);
    co_await body->To(TamerGetUp::Sitting, ui->Dur(2.3f));
    co_await Pause(.25f);
    co_await Say({Tamer, PrologueScript::Waking()[1]});
    ui->HideDialogue();

    co_await body->To(TamerGetUp::Tucked, ui->Dur(1.f));
    CamGo({Wakes(3.3f, 1.5f, -2.2f), Wakes(0.f, .3f, .5f), 44.f}, 2.2f);
    co_await body->To(TamerGetUp::Standing, ui->Dur(1.8f));
    // Runs on the body itself, and Wake goes on without waiting for it.
    body->Run(body->Release());
    co_await Pause(.5f);
}

Routine PrologueDirector::WorldTree() {
    const float ground = tamer->Position().y;
    camera->Cut({Wakes(0.f, 1.6f, -1.4f), {0.f, ground + 4.f, 52.f}, 62.f});
    // The camera hardly moves, but its target climbs from 4 to 78 above the tamer's ground, which
    // tilts the view up the tree.
    CamGo({Wakes(0.f, 2.6f, -1.f), {0.f, ground + 78.f, 62.f}, 62.f}, 5.5f);
    co_await camera->Arrived();
    co_await Say({Tamer, PrologueScript::Waking()[2]});
    ui->HideDialogue();
}

Routine PrologueDirector::Descent() {
    Entity& figure = guardian->Owner();
    const Vec3 rest = guardianPoint->Position(), start = rest + Vec3(0.f, 17.f, 15.f);
    figure.SetPosition(start);
    figure.SetYaw(180.f);
    CamGo({Wakes(3.8f, 1.9f, -1.8f), rest + Vec3(0.f, 10.f, 5.f), 52.f}, 1.5f);
    co_await camera->Arrived();

    PlayChime(Chime::Soft, .9f);
    guardian->Appear(ui->Dur(3.2f));
    guardian->SetGesture(GuardianGesture::Welcome);
    co_await Over(ui->Dur(5.2f), [&](float u) {
        // Fast at first and slow at the end: at u = .5 about 78% of the way is done, and the
        // guardian is some 3.7 above its resting height, down from 17.
        figure.SetPosition(Lerp(start, rest, 1.f - std::pow(1.f - u, 2.2f)));
        // The view trails the guardian by closing part of the gap each frame, about 7% at 60
        // frames a second.
        camera->shot.look = Lerp(camera->shot.look, figure.Position() + Axis::Up * 2.4f, 4.f * Time::Delta());
    });
}

Routine PrologueDirector::Meeting() {
    const std::vector<Beat> beats = PrologueScript::Meeting(male);
    Express(*tamer, FaceExpression::Surprised);
    // The last beat is held back, because the eggs rise while it is spoken. The list must
    // therefore not be empty.
    for (const Beat& beat : std::span(beats).first(beats.size() - 1)) {
        CamSpeaker(beat.guardian);
        co_await Say(beat);
    }
    CamGo(EggOverview(), 1.8f);
    co_await Pause(.5f);
    Run(RaiseEggs());
    guardian->SetGesture(GuardianGesture::Present);
    co_await Say(beats.back());
    co_await camera->Arrived();
    // Skipping ends here, since the choice that follows needs the player.
    ui->EndSkip();
    ui->ShowSkip(false);
}

Routine PrologueDirector::Farewell(std::string partner) {
    const std::vector<Beat> beats = PrologueScript::After(male, partner);
    RunningRoutine leaving;
    Express(*tamer, FaceExpression::Happy);
    guardian->SetGesture(GuardianGesture::Welcome);
    for (const Beat& beat : beats) {
        // Comparing addresses finds the last beat even if two beats had the same text; the loop
        // must keep taking beats by reference for this.
        if (&beat == &beats.back()) {
            leaving = Run(GuardianLeaves());
            Express(*tamer, FaceExpression::Neutral);
        }
        CamSpeaker(beat.guardian);
        co_await Say(beat);
    }
    ui->HideDialogue();
    co_await ui->FadeBlack(1.f, .8f);
    // Stops the flight if it is still under way, so that it moves the guardian no further once the
    // screen is black.
    leaving.Stop();
}

// Not a coroutine itself: the gesture, the chime and the vanishing start at the call, and only the
// flight is returned as a routine. The start position is captured by value, because this function
// has returned by the time the flight runs.
Routine PrologueDirector::GuardianLeaves() {
    guardian->SetGesture(GuardianGesture::Present);
    PlayChime(Chime::Soft, .8f);
    guardian->Vanish(2.6f);
    return Over(2.8f, [this, from = guardian->Owner().Position()](float u) {
        guardian->Owner().SetPosition(from + Vec3(0.f, 26.f, 30.f) * SmoothStep(u));
    });
}

// The tamer's shot is fixed to the wake point, while the guardian's is built from where its face
// is at the time of the call.
void PrologueDirector::CamSpeaker(bool guardianSpeaks) {
    if (!guardianSpeaks) return CamGo({Wakes(.9f, 1.1f, 3.4f), Wakes(0.f, .7f, 0.f), 34.f}, 1.f);
    const Vec3 face = guardian->FacePoint();
    CamGo({face + Vec3(1.6f, -.2f, -7.4f), face + Vec3(0.f, -.85f, 0.f), 34.f}, 1.f);
}

}  // namespace game
