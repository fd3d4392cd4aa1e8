/*
 * Drives a face's blend shapes from three sources: a lasting mood taken from health and fighting,
 * a timed look set by Play, and blinking. Each late frame chooses one look, eases the weights
 * towards it, and writes them together with the lids. Combat events, the greeting and idle smiles
 * all go through Play, so the latest call wins.
 */
#include "game/presentation/characters/PartnerFace.h"

#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "game/field/combat/CompanionCombatAI.h"

namespace game {
namespace {

constexpr Vec2 BlinkInterval{2.2f, 5.5f}, FirstBlink{.6f, BlinkInterval.y};
constexpr float BlinkClose = .06f, BlinkHold = .03f, BlinkOpen = .09f;
constexpr float DoubleBlinkChance = .2f, DoubleBlinkGap = .12f;
constexpr Vec2 IdleSmileInterval{9.f, 16.f}, IdleSmileStrength{.6f, 1.f}, IdleSmileSeconds{.8f, 1.4f};
constexpr float MoodBlend = 10.f;
constexpr float HurtSquint = .75f, SquintHaste = 1.5f;
constexpr float LowHealth = .25f;
constexpr float VictoryRadius = 12.f;

float Within(const Vec2& range) {
    return Random().Range(range.x, range.y);
}

}  // namespace

TIRVAST_COMPONENT(PartnerFace);

void PartnerFace::OnCreate() {
    self = Owner().GetInParents<Combatant>();
    ai = Owner().GetInParents<CompanionCombatAI>();
    for (auto* renderer : Owner().GetAllInChildren<engine::SkinnedMeshRenderer>(Search::All)) {
        if (!face && renderer->HasBlendShape("Blink")) face = renderer;
    }
    // A model without the shape turns the component off, since Show uses the face unchecked.
    if (!face) SetEnabled(false);
}

void PartnerFace::OnEnable() {
    // The handlers dereference self, so they are subscribed only when there is one.
    if (self) ListenToFights();
    nextBlink = Time::Now() + Within(FirstBlink);
    nextSmile = Time::Now() + Within(IdleSmileInterval);
    blinkT.reset();
    weights = {};
    greeting = Run(Greet());
}

void PartnerFace::OnLateFrame() {
    Look look = BaseLook();
    // An idle smile needs a neutral base mood. It comes before the check of shotUntil, so a smile
    // that starts now shows in this same frame.
    if (look.mood == Mood::Neutral) SmileNowAndThen();
    if (Time::Now() < shotUntil) look = shot;
    current = look.mood;
    EaseTowards(look);
    Show(StepBlink());
}

void PartnerFace::OnDisable() {
    heard = {};
    greeting = {};
}

void PartnerFace::Play(Mood mood, float seconds, float strength) {
    shot = {mood, Clamp01(strength)};
    // The end time is replaced, not extended, so a short look cuts a longer one off.
    shotUntil = Time::Now() + seconds;
}

void PartnerFace::ListenToFights() {
    heard += Combatant::AnyDamaged.Subscribe([this](Combatant& victim, Combatant* source, int, bool) {
        // Being hit is tested first, so a creature that damages itself looks hurt, not angry.
        if (&victim == self) return Play(Mood::Hurt, .5f);
        if (source == self && shot.mood != Mood::Hurt) Play(Mood::Angry, .9f);
    });
    heard += Combatant::AnyDied.Subscribe([this](Combatant& dead) {
        if (self->IsEnemyOf(&dead) && glm::distance(dead.Position(), self->Position()) <= VictoryRadius)
            Play(Mood::Happy, 1.6f);
    });
    heard += Combatant::AnyStatusApplied.Subscribe([this](Combatant& target, StatusKind kind) {
        if (&target == self) Play(kind == StatusKind::Hex ? Mood::Sad : Mood::Happy, 1.5f);
    });
}

// OnDisable drops the running routine, so the happy half does not play on a face that was switched
// off during the wait.
Routine PartnerFace::Greet() {
    constexpr float StartledSeconds = .55f;
    Play(Mood::Wide, StartledSeconds);
    co_await Seconds(StartledSeconds);
    Play(Mood::Happy, 1.1f);
}

// The order is the priority: exhaustion or death beats low health, and both beat the anger of a
// fight.
PartnerFace::Look PartnerFace::BaseLook() const {
    if (self && (self->IsExhausted || self->IsDead())) return {Mood::Sad, .9f};
    if (self && self->Hp01() < LowHealth) return {Mood::Sad, .6f};
    if (ai && ai->Engaged()) return {Mood::Angry, .55f};
    return {};
}

void PartnerFace::SmileNowAndThen() {
    if (Time::Now() < nextSmile) return;
    nextSmile = Time::Now() + Within(IdleSmileInterval);
    const float strength = Within(IdleSmileStrength);
    Play(Mood::Happy, Within(IdleSmileSeconds), strength);
}

void PartnerFace::EaseTowards(const Look& look) {
    const float share = engine::EaseShare(MoodBlend, Time::Delta());
    const auto ease = [&](float& weight, Mood mood) {
        // Moods that are not shown ease to 0. Neutral and Hurt match none of the four weights
        // below, so under them all four fade.
        weight = Lerp(weight, look.mood == mood ? look.strength : 0.f, share);
    };
    ease(weights.happy, Mood::Happy);
    ease(weights.angry, Mood::Angry);
    ease(weights.sad, Mood::Sad);
    ease(weights.wide, Mood::Wide);
    // Hurt shows through the squint alone, at a fixed depth whatever the strength of the look.
    weights.squint = Lerp(weights.squint, look.mood == Mood::Hurt ? HurtSquint : 0.f, SquintHaste * share);
}

float PartnerFace::StepBlink() {
    if (!blinkT) {
        if (Time::Now() < nextBlink) return 0.f;
        blinkT = 0.f;
        doubleQueued = Random().Value() < DoubleBlinkChance;
    }
    *blinkT += Time::Delta();
    // The lids close for .06 seconds, hold for .03 and open for .09. At .03 this is negative and
    // the closure is .03 / .06 = .5; at .135 it is .5, and the closure is .5 again on the way up;
    // at .18 the blink ends.
    const float opened = (*blinkT - BlinkClose - BlinkHold) / BlinkOpen;
    if (opened < 1.f) return std::min(*blinkT / BlinkClose, 1.f - Clamp01(opened));
    blinkT.reset();
    // The follow-up of a double blink draws its own chance when it starts, so a third can follow.
    nextBlink = Time::Now() + (doubleQueued ? DoubleBlinkGap : Within(BlinkInterval));
    return 0.f;
}

void PartnerFace::Show(float closure) {
    // The smile takes away from the blink, so at full happiness a blink adds nothing. Closed lids
    // in turn weaken the other moods: a squint of .75 leaves a quarter of an angry, sad or wide
    // look.
    const float eyes = std::max(closure * (1.f - weights.happy), weights.squint), open = 1.f - eyes;
    const std::pair<std::string_view, float> shapes[] = {
        {"Blink", eyes},
        {"Happy", weights.happy},
        {"Angry", open * weights.angry},
        {"Sad", open * weights.sad},
        {"Wide", open * weights.wide},
    };
    // Blend shape weights run from 0 to 100 here, while the rest of the class works from 0 to 1.
    for (const auto& [name, weight] : shapes) face->SetBlendShapeWeight(name, 100.f * Clamp01(weight));
}

}  // namespace game
