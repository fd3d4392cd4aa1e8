#pragma once

#include "engine/render/renderers/Renderer.h"
#include "game/Prelude.h"

namespace game {

class Combatant;
class MonsterForms;
class PartyFieldController;
class TamerAppearance;
class TamerCombat;

/// In the order of the face atlas: four to a row, from the top left.
enum class FaceExpression { Neutral, Blink, Happy, Angry, Sad, Surprised, Hurt, Determined };

/// Chooses the tamer's expression from what happens to it, and makes it blink.
class TamerFace final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    /// Wins over the mood, and over the expression asked for before.
    void Show(FaceExpression expression, float seconds);
    std::optional<FaceExpression> Current() const { return shown; }
    /// For a copy of the model, which would keep the blink or the wince that it was caught in.
    static void Calm(const Entity& model);

private:
    void FindOverlay();
    void WatchActivePartner();
    void OnDied(const Combatant& fallen);
    FaceExpression Mood() const;
    bool Blinking();
    void Apply(FaceExpression expression);

    Ref<PartyFieldController> party;
    Ref<TamerAppearance> appearance;
    Ref<Combatant> self;
    Ref<TamerCombat> combat;

    Ref<engine::Renderer> overlay;
    std::optional<FaceExpression> shown;
    FaceExpression timed = FaceExpression::Neutral;
    double timedUntil = 0, nextBlink = 0, blinkUntil = 0;
    Ref<MonsterForms> watchedForms;
    Subscription formChanged;
    Subscriptions subscriptions;
};

}  // namespace game
