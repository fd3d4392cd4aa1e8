/*
 * Moves one rune sprite through hover, flight and burst, chosen in each frame from the time since
 * its release. Show builds the entity, Release fixes the target, and OnLateFrame picks the phase
 * until it destroys the entity. After creation, Pose is the one place that writes the transform.
 */
#include "game/presentation/effects/capture/CaptureRuneEmblem.h"

#include "engine/render/Camera.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "game/presentation/characters/TamerRaiseHand.h"
#include "game/presentation/effects/capture/CaptureRunes.h"

namespace game {
namespace {

constexpr float Size = .62f;
constexpr float FlyTime = .35f, FlashTime = .3f;
// A rune that is not released is still removed after this time.
constexpr float LongestLife = 8.f;
constexpr float HoverRoll = 40.f, FlightRoll = 120.f;
constexpr float FollowRate = 12.f;
constexpr Vec3 AboveHand{0.f, .55f, 0.f};
constexpr int SortingOrder = 50;

}  // namespace

CaptureRuneEmblem* CaptureRuneEmblem::Show(core::Element element, TamerRaiseHand& hand) {
    auto rune = CaptureRunes::For(element);
    if (!rune) return nullptr;

    Entity& entity = Entity::Create("CaptureRuneEmblem");
    entity.SetPosition(hand.HandPosition() + AboveHand);
    // Unseen until the first late frame, since Hover also starts its growth from 0.
    entity.SetLocalScale(0.f);
    entity.DestroyAfter(LongestLife);
    auto& picture = entity.Add<engine::SpriteRenderer>();
    picture.sprite = std::move(rune);
    picture.material = engine::Material::Create("Unlit", engine::Blend::Radiant);
    picture.sortingOrder = SortingOrder;
    auto& emblem = entity.Add<CaptureRuneEmblem>();
    emblem.hand = hand;
    return &emblem;
}

void CaptureRuneEmblem::Release(const Vec3& monsterCenter) {
    if (releasedAt) return;
    target = monsterCenter;
    releasedAt = age;
}

void CaptureRuneEmblem::OnLateFrame() {
    age += Time::RealDelta();
    if (!releasedAt) return Hover();
    // Released at age .8, it flies until 1.15, bursts until 1.45 and is then destroyed.
    const float flown = age - *releasedAt;
    if (flown < FlyTime) return Fly(SmoothStep(flown / FlyTime));
    if (flown < FlyTime + FlashTime) return Burst((flown - FlyTime) / FlashTime);
    Owner().Destroy();
}

void CaptureRuneEmblem::Hover() {
    // Without a hand the goal is its own position, so it stays in place.
    const Vec3 goal = hand ? hand->HandPosition() + AboveHand : Owner().Position();
    Pose(Lerp(Owner().Position(), goal, engine::EaseShare(FollowRate, Time::RealDelta())),
         SmoothStep(age / FlyTime) * (1.f + .05f * std::sin(6.f * age)), HoverRoll);
}

void CaptureRuneEmblem::Fly(float share) {
    // The start is the current position, so each frame closes a share of the gap that is left, and
    // a share near 1 lands it on the target.
    Pose(Lerp(Owner().Position(), target, share), 1.f - .3f * share, FlightRoll);
}

void CaptureRuneEmblem::Burst(float share) {
    // Takes over at the .7 where Fly ends, and grows to 2.2 while alpha falls to 0.
    Pose(target, .7f + 1.5f * share, FlightRoll);
    Owner().Get<engine::SpriteRenderer>()->color.a = 1.f - share;
}

void CaptureRuneEmblem::Pose(const Vec3& position, float scale, float degreesPerSecond) const {
    const engine::Camera* camera = engine::Camera::Main();
    const Quat facing =
        camera ? engine::LookRotation(position - camera->Owner().Position(), camera->Owner().Up()) : engine::NoRotation;
    Owner().SetPosition(position);
    Owner().SetRotation(facing * Euler(0.f, 0.f, degreesPerSecond * age));
    Owner().SetLocalScale(Size * scale);
}

}  // namespace game
