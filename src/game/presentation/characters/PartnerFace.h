#pragma once

#include "game/field/combat/Combatant.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class CompanionCombatAI;

/// A creature's face: blinks, a mood that follows its health and its fights, and short looks at what happens to it.
/// It moves the first mesh below it that has the shape "Blink".
class PartnerFace final : public Component {
public:
    enum class Mood { Neutral, Happy, Angry, Sad, Wide, Hurt };

    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    /// Replaces the timed mood.
    void Play(Mood mood, float seconds, float strength = 1.f);
    Mood Current() const { return current; }

private:
    struct Look {
        Mood mood = Mood::Neutral;
        float strength = 1.f;
    };
    struct Weights {
        float happy = 0.f, angry = 0.f, sad = 0.f, wide = 0.f, squint = 0.f;
    };

    void ListenToFights();
    Routine Greet();
    Look BaseLook() const;
    void SmileNowAndThen();
    void EaseTowards(const Look& look);
    /// Answers with how far the lids are closed.
    float StepBlink();
    void Show(float closure);

    Ref<engine::SkinnedMeshRenderer> face;
    Ref<Combatant> self;
    Ref<CompanionCombatAI> ai;

    Mood current = Mood::Neutral;
    Look shot;
    double shotUntil = 0.0, nextSmile = 0.0, nextBlink = 0.0;
    /// Seconds into the blink that is running.
    std::optional<float> blinkT;
    bool doubleQueued = false;
    Weights weights;
    Subscriptions heard;
    RunningRoutine greeting;
};

}  // namespace game
