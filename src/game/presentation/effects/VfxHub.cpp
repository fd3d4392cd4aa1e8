/*
 * Plays effects by key out of a pool of idle instances. Spawn takes or builds an instance, places
 * it, starts it and lists a handle to it in `live`; OnFrame recycles those that have expired.
 * Recycling deactivates the instance, which ends its play and turns the handles to that play null,
 * and ForgetEnded then drops them from the list.
 */
#include "game/presentation/effects/VfxHub.h"

#include "base/Names.h"
#include "game/presentation/effects/CombatVfx.h"
#include "game/presentation/effects/VfxEffects.h"
#include "game/presentation/effects/recipes/Recipes.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 4> PeerKeys{"cheer", "guard", "hex", "heal"};
constexpr float ShortestFlight = .05f;
constexpr float TrailSeconds = .6f;

}  // namespace

void VfxHub::Boot() {
    if (instance) return;
    if (!VfxLibrary::Instance())
        return Log::Warning("[Vfx] VfxLibrary is missing or incomplete: run Tirvast > VFX > Build VFX Assets.");
    CreatePersistent<VfxHub>("TirvastVfx").Owner().Add<CombatVfx>();
}

std::string VfxHub::Key(std::string_view name, core::Element element) {
    return fmt::format("{}:{}", name, base::EnumName(element));
}

void VfxHub::AttachOrbGlow(Entity& orb) {
    if (orb.Child("OrbGlow")) return;
    Recipe fx("OrbGlow", &orb);
    recipes::OrbGlow(fx);
    fx.Start();
}

void VfxHub::OnCreate() {
    instance = this;
    holder = Owner().CreateChild("Pool");
}

void VfxHub::OnFrame() {
    // Recycle leaves `live` alone, so the loop can run on; the ended handles are removed after it.
    for (const VfxHandle& effect : live) {
        if (effect && effect->Expired()) Recycle(*effect.Get());
    }
    ForgetEnded();
}

VfxHandle VfxHub::Spawn(const std::string& key, const Vec3& position, const Quat& rotation, float scale,
                        bool lowPriority) {
    // From 36 to 46 playing effects, only those of normal priority still get in.
    VfxInstance* effect = lowPriority && live.size() >= MaxLive ? nullptr : TakeOrBuild(key);
    if (!effect) return {};
    effect->Owner().SetPosition(position);
    effect->Owner().SetRotation(rotation);
    effect->Owner().SetLocalScale(scale);
    effect->Play();

    // A copy, since ReleaseOldest erases from `live`. If the others all loop, the newcomer itself
    // is released and the handle returned is already null.
    const VfxHandle handle = live.emplace_back(*effect);
    if (live.size() > MostLive) ReleaseOldest();
    return handle;
}

VfxHandle VfxHub::Spawn(const std::string& key, const Vec3& position, float scale) {
    return Spawn(key, position, engine::NoRotation, scale);
}

VfxHandle VfxHub::SpawnForPeer(const std::string& key, const Vec3& position) {
    return std::ranges::count(PeerKeys, key) > 0 ? Spawn(key, position) : VfxHandle();
}

void VfxHub::Release(const VfxHandle& effect) {
    // The handle may be an element of `live`, as it is when ReleaseOldest calls, so it must not be
    // used after ForgetEnded.
    if (!effect) return;
    Recycle(*effect.Get());
    ForgetEnded();
}

void VfxHub::Fly(std::string headKey, const Vec3& a, const Vec3& b, float duration, float arc,
                 std::function<void()> arrive) {
    Run(FlyRoutine(std::move(headKey), a, b, std::max(duration, ShortestFlight), arc, std::move(arrive)));
}

void VfxHub::After(float gameSeconds, std::function<void()> action) {
    Run(engine::After(Seconds(gameSeconds), std::move(action)));
}

VfxInstance* VfxHub::TakeOrBuild(const std::string& key) {
    if (const auto idle = pool.find(key); idle != pool.end()) {
        // Idle instances may have been destroyed in the meantime; their references read as null.
        std::erase(idle->second, nullptr);
        if (!idle->second.empty()) {
            VfxInstance* effect = idle->second.back();
            idle->second.pop_back();
            return effect;
        }
    }
    Entity* root = VfxEffects::Build(key);
    if (!root) return nullptr;
    root->SetParent(holder);
    // Added after the recipe has built the emitters and meshes, because the instance measures them
    // in OnCreate.
    return &root->Add<VfxInstance>(key);
}

void VfxHub::Recycle(VfxInstance& effect) {
    // Ends the play before the instance goes into the pool, so that an old handle cannot reach its
    // next play.
    effect.Owner().SetActive(false);
    auto& idle = pool[effect.key];
    if (idle.size() >= MostPooledPerKey) return effect.Owner().Destroy();
    idle.emplace_back(effect);
}

void VfxHub::ReleaseOldest() {
    // Looping effects are passed over, since they play until their owner releases them. The count
    // can therefore stay above MostLive.
    const auto oldest = std::ranges::find_if(live, [](const VfxHandle& effect) { return effect && !effect->Manual(); });
    if (oldest != live.end()) Release(*oldest);
}

void VfxHub::ForgetEnded() {
    std::erase_if(live, [](const VfxHandle& effect) { return !effect; });
}

// Takes its arguments by value because it outlives the call. Without a head to show, the flight
// still takes its time and `arrive` is still called.
Routine VfxHub::FlyRoutine(std::string headKey, Vec3 a, Vec3 b, float duration, float arc,
                           std::function<void()> arrive) {
    const VfxHandle head = Spawn(headKey, a, Heading(a, b));
    co_await Over(duration, [&](float u) {
        // The sine is 0 at both ends and 1 halfway: between two points at height 1, an arc of 2
        // passes through height 3.
        if (head) head->Owner().SetPosition(Lerp(a, b, u) + Axis::Up * (std::sin(Pi * u) * arc));
    });
    if (head) head->Finish();
    if (arrive) arrive();
    // Leaves the particles already out time to fade before the head is recycled.
    co_await Seconds(TrailSeconds);
    Release(head);
}

Quat Heading(const Vec3& from, const Vec3& to) {
    // Points less than about .03 apart give no usable direction.
    const Vec3 way = Flat(to - from);
    return SquaredLength(way) > .001f ? engine::LookRotation(way) : engine::NoRotation;
}

}  // namespace game
