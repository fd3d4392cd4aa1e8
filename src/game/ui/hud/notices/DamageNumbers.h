#pragma once

#include "engine/ui/graphics/Text.h"
#include "game/field/combat/Combatant.h"

namespace game {

/// The numbers and words that float up from a fighter who is hit, evades or gets a status.
class DamageNumbers final : public Component {
public:
    /// After the camera has moved.
    static constexpr int Order = 2000;

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { subscriptions = {}; }

private:
    struct Style;
    struct Popup {
        Ref<engine::Text> text;
        Vec3 world;
        Vec2 jitter;
        float age;
    };

    void OnDamaged(const Combatant& victim, int amount, bool critical);
    void OnEvaded(const Combatant& who);
    void OnStatus(const Combatant& who, StatusKind kind);
    void Spawn(const Combatant& over, std::string_view words, const Style& style);
    Ref<engine::Text> TakeText();
    /// False once it has run its course.
    bool Advance(Popup& popup) const;

    std::vector<Popup> live;
    std::vector<Ref<engine::Text>> pool;
    Subscriptions subscriptions;
};

}  // namespace game
