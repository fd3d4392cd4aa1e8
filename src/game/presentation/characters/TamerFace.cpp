/*
 * Picks one expression per frame and draws it by shifting the texture of the model's face overlay.
 * Events such as damage or a death set a timed expression through Show; once it runs out, Mood
 * derives one from the dance, the target and the health. Blinks are laid over the result. The
 * overlay belongs to the current model, so it is looked up again whenever the costume changes.
 */
#include "game/presentation/characters/TamerFace.h"

#include "game/field/combat/Combatant.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/party/MonsterForms.h"
#include "game/field/party/PartyFieldController.h"
#include "game/presentation/characters/TamerAppearance.h"

namespace game {
namespace {

using enum FaceExpression;

constexpr float ShortestBlinkGap = 2.5f, LongestBlinkGap = 5.5f;
constexpr float BlinkSeconds = .12f;
// Counted from the start of the first blink: .3 seconds, of which the eyes are open for the last
// .18.
constexpr float DoubleBlinkChance = .15f, DoubleBlinkGap = 2.5f * BlinkSeconds;
constexpr float LowHp = .3f;
constexpr float HurtSeconds = .6f, VictorySeconds = 1.6f, FaintSeconds = 3.5f, EvolveSeconds = 1.4f;
constexpr int AtlasColumns = 4;
constexpr Vec2 AtlasCell{.25f, .5f};

float BlinkGap() {
    return Random().Range(ShortestBlinkGap, LongestBlinkGap);
}

engine::Renderer* OverlayOf(const Entity& model) {
    const Entity* face = model.Descendant("FaceOverlay");
    return face ? face->Get<engine::Renderer>() : nullptr;
}

void Draw(engine::Renderer& overlay, FaceExpression expression) {
    const int cell = std::to_underlying(expression);
    // The offset counts from the bottom, so the first row is 1. Angry, number 3, lands at (.75,
    // .5), and Hurt, number 6, at (.5, 0).
    const Vec2 place(cell % AtlasColumns, cell < AtlasColumns ? 1 : 0);
    overlay.overrides.SetTextureScaleOffset(AtlasCell, place * AtlasCell);
}

}  // namespace

TIRVAST_COMPONENT(TamerFace);

void TamerFace::Describe(Fields& fields) {
    fields.Required("party", party);
    fields.Needs<TamerAppearance, Combatant, TamerCombat>(Owner());
    fields.Shown("expression", shown);
}

void TamerFace::OnCreate() {
    appearance = Owner().Get<TamerAppearance>();
    self = Owner().Get<Combatant>();
    combat = Owner().Get<TamerCombat>();
}

void TamerFace::OnEnable() {
    subscriptions += appearance->Changed.Subscribe([this](const CostumeDef&) { FindOverlay(); });
    subscriptions += Combatant::AnyDamaged.Subscribe([this](Combatant& victim, Combatant*, int amount, bool) {
        if (&victim == self && amount > 0) Show(Hurt, HurtSeconds);
    });
    subscriptions += Combatant::AnyDied.Subscribe([this](Combatant& fallen) { OnDied(fallen); });
    subscriptions += party->MemberFainted.Subscribe([this](int, const std::string&) { Show(Sad, FaintSeconds); });
    nextBlink = Time::Now() + BlinkGap();
    // The costume may have been put on before the subscription above existed.
    FindOverlay();
}

void TamerFace::OnLateFrame() {
    WatchActivePartner();
    if (!overlay) return;
    const FaceExpression expression = Time::Now() < timedUntil ? timed : Mood();
    const bool eyesOpen = expression != Happy && expression != Hurt;
    // Blinking is asked first, so that its schedule moves on even while the expression has no open
    // eyes to close.
    Apply(Blinking() && eyesOpen ? Blink : expression);
}

void TamerFace::OnDisable() {
    subscriptions = {};
    formChanged = {};
    // Forgetting the forms makes WatchActivePartner subscribe again after re-enabling; otherwise
    // it would take them for already watched.
    watchedForms = nullptr;
}

void TamerFace::Show(FaceExpression expression, float seconds) {
    timed = expression;
    timedUntil = Time::Now() + seconds;
}

void TamerFace::Calm(const Entity& model) {
    if (engine::Renderer* face = OverlayOf(model)) Draw(*face, Neutral);
}

void TamerFace::FindOverlay() {
    const engine::Animator* animator = appearance->CurrentAnimator();
    overlay = animator ? OverlayOf(animator->Owner()) : nullptr;
    // Forces the next Apply to draw, even if the expression is the same, because the new overlay
    // has not been drawn on.
    shown.reset();
}

void TamerFace::WatchActivePartner() {
    const Entity* body = party->ActiveBody();
    MonsterForms* forms = body ? body->Get<MonsterForms>() : nullptr;
    if (forms == watchedForms) return;
    watchedForms = forms;
    formChanged = {};
    if (!forms) return;
    formChanged = forms->FormChanged.Subscribe([this] {
        if (watchedForms->Stage() != FormStage::Sprout) Show(Surprised, EvolveSeconds);
    });
}

void TamerFace::OnDied(const Combatant& fallen) {
    const Combatant* target = combat->Target();
    // Without a target any enemy's fall pleases the tamer; with one, only the target's does.
    if (self->IsEnemyOf(&fallen) && (!target || target == &fallen)) Show(Happy, VictorySeconds);
}

FaceExpression TamerFace::Mood() const {
    if (appearance->CurrentAnimator()->StateName() == "Dance") return Happy;
    const bool calm = !combat->Target();
    // At 25 of 100 health the face is Sad without a target and Angry with one. A maxHp below 1
    // skips the test.
    if (self->maxHp >= 1 && self->Hp01() < LowHp) return calm ? Sad : Angry;
    return calm ? Neutral : Determined;
}

bool TamerFace::Blinking() {
    const double now = Time::Now();
    if (now >= nextBlink) {
        blinkUntil = now + BlinkSeconds;
        // The next blink is set when this one begins, which works because even the shortest gap
        // outlasts a blink.
        nextBlink = now + (Random().Value() < DoubleBlinkChance ? DoubleBlinkGap : BlinkGap());
    }
    return now < blinkUntil;
}

void TamerFace::Apply(FaceExpression expression) {
    if (std::exchange(shown, expression) != expression) Draw(*overlay, expression);
}

}  // namespace game
