#pragma once

#include "game/presentation/effects/boss/Telegraph.h"

namespace game {

/// What a boss's move puts into the arena, kept in one place so that an interrupted move leaves nothing behind.
class BossProps {
public:
    /// A flat ring that can be sized and coloured.
    struct Ring {
        Ref<Entity> entity;

        void Set(float radius, const Color& color) const;
    };

    /// These last until `ClearLive`.
    Telegraph Add(const Telegraph& warning) { return live.emplace_back(warning); }
    Entity& Add(Entity& effect) { return *fx.emplace_back(effect); }
    /// `hole` is the share of its radius that is open.
    Ring AddRing(std::string name, float hole, const Vec3& at);
    void ClearLive(float trailLingers = 1.f);

    /// A ring that spreads and fades by itself, and so may outlast its move.
    void Pulse(const Vec3& at, float radius, const Color& color);
    void ClearPulses();

    Ref<Entity> chargeTrail;

private:
    std::vector<Telegraph> live;
    std::vector<Ref<Entity>> fx, pulses;
};

}  // namespace game
