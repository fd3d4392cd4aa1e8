#pragma once

#include "core/combat/Element.h"
#include "game/presentation/effects/VfxInstance.h"

namespace game {

/// Plays effects by key, keeps finished ones for their next use, and holds down how many play at once. It outlives
/// scenes.
class VfxHub final : public Component {
public:
    /// With this many playing, an effect of low priority is left out.
    static constexpr std::size_t MaxLive = 36;
    /// Beyond this many, the oldest makes way.
    static constexpr std::size_t MostLive = 46;
    static constexpr std::size_t MostPooledPerKey = 6;

    static void Boot();
    /// Null without the effect library, and then nothing is shown.
    static VfxHub* Instance() { return instance; }

    /// "hit:Fire"
    static std::string Key(std::string_view name, core::Element element);
    /// Makes an orb shimmer for as long as it is shown.
    static void AttachOrbGlow(Entity& orb);

    void OnCreate() override;
    void OnFrame() override;

    /// The handle is null when nothing is shown.
    VfxHandle Spawn(const std::string& key, const Vec3& position, const Quat& rotation, float scale = 1.f,
                    bool lowPriority = false);
    VfxHandle Spawn(const std::string& key, const Vec3& position, float scale = 1.f);
    /// For a key from another player's game, which may ask only for a status or a heal.
    VfxHandle SpawnForPeer(const std::string& key, const Vec3& position);
    /// Ends a play at once, unless it is over.
    void Release(const VfxHandle& effect);

    /// Carries a projectile's head from `a` to `b`, `arc` above the straight line at its highest.
    void Fly(std::string headKey, const Vec3& a, const Vec3& b, float duration, float arc,
             std::function<void()> arrive);
    void After(float gameSeconds, std::function<void()> action);

    std::size_t LiveCount() const { return live.size(); }

private:
    VfxInstance* TakeOrBuild(const std::string& key);
    void Recycle(VfxInstance& effect);
    void ReleaseOldest();
    void ForgetEnded();
    Routine FlyRoutine(std::string headKey, Vec3 a, Vec3 b, float duration, float arc, std::function<void()> arrive);

    static inline Ref<VfxHub> instance;

    Ref<Entity> holder;
    std::map<std::string, std::vector<Ref<VfxInstance>>> pool;
    /// The oldest first.
    std::vector<VfxHandle> live;
};

/// Turns +z along the ground from one point towards another; no rotation when they are all but the same.
Quat Heading(const Vec3& from, const Vec3& to);

}  // namespace game
