/*
 * Blasts the whole arena, sparing those who stand behind a stone or are invulnerable at that
 * instant. The spots in the replica tie the move together: they place the stones and the marked
 * lanes, decide who is sheltered, and tell where the stones burst. They must therefore be filled
 * before anything is shown, and stay unchanged until the end.
 */
#include "game/boss/behaviour/attacks/AttackSteps.h"
#include "game/boss/behaviour/attacks/BossCover.h"
#include "game/state/GameMessages.h"

namespace game {
namespace {

using namespace AttackSteps;
using namespace BossCover;

constexpr float CataclysmDamage = .45f;
/// How far past the arena's rim the warning and the blast reach.
constexpr float WarnsBeyond = 1.5f, HitsBeyond = 3.f;
constexpr float RiseSeconds = .7f;
constexpr Color Dust{.7f, .6f, .5f, .8f};

// Adds up to five spots, or four in the second phase. The spots found so far go into each search,
// so that a new stone keeps clear of them. When no ground is left the list stays shorter, and may
// even be empty.
void FindSpots(const SpermCellBoss& boss, std::vector<Vec3>& spots) {
    while (spots.size() < (boss.Phase2 ? 4 : 5)) {
        const auto spot = FindCoverSpot(spots, boss.motor.Position(), boss.motor.Home(), boss.ArenaRadius);
        if (!spot) return;
        spots.push_back(*spot);
    }
}

/// The stone's shadow, as the boss casts it.
void MarkSafeLane(SpermCellBoss& boss, const Vec3& spot) {
    constexpr float Width = 3.4f, Length = 9.f;
    constexpr TelegraphColors Safe{{.3f, .95f, 1.f, .28f}, {.3f, .95f, 1.f, .38f}, {.7f, 1.f, 1.f, .8f}};
    // The lane lies on the line from the boss through the stone, beginning from the edge that is
    // turned away from the boss. It is laid once, so it matches the shelter test at the blast only
    // while the boss stays where it is.
    const Vec3 away = Normalized(boss.motor.Towards(spot));
    const Telegraph lane =
        boss.props.Add(Telegraph::Rect(spot + away * CoverRadius + Axis::Up * .05f, away, Width, Length, Safe));
    lane.SetFill(1.f);
    // By distance alone, the arena's red would be drawn over the far lanes.
    for (Entity* layer : {lane.outline, lane.fill}) layer->Get<engine::Renderer>()->sortingOrder = 1;
}

// Stones grow in height alone, from a sliver of .01 so that the scale does not reach zero. Dust
// comes on about half of the frames and ends once they stand. The test for an empty list must
// precede the random pick, which would have no stone to index.
void RaiseStones(const std::vector<Ref<Entity>>& stones, float seconds) {
    for (Entity* stone : stones) stone->SetLocalScale({1.f, std::max(.01f, SmoothStep(seconds / RiseSeconds)), 1.f});
    if (seconds >= RiseSeconds || stones.empty() || Random().Value() >= .5f) return;
    const Vec3 foot = stones[Random().Range(0, static_cast<int>(stones.size()))]->Position();
    BossFx::Burst(1, foot + Axis::Up * .2f, {.6f, .55f, .5f, .8f}, 3.f, .5f, .4f, 2.f, .4f);
}

void ShowBlast(SpermCellBoss& boss) {
    const Vec3 center = boss.motor.Home();
    BossFx::Play(BossSound::Shock, 1.f, .8f);
    BossVfx::ScreenFlash(Color::White, .4f, .6f);
    BossVfx::Shockwave(center, boss.ArenaRadius * .6f, boss.traits.theme, Dust);
    BossFx::Play(BossSound::DoomHit, .7f, 1.2f);
    BossFx::Shake(.7f, .7f);
    boss.props.Pulse(center, boss.ArenaRadius + 2.f, {1.f, .7f, .4f, .8f});
    BossFx::DustRing(center, boss.ArenaRadius, Dust, 30);
}

// Judges the blast once. The circle is centred on the arena and reaches 1.5 further than the
// warning, so stepping just over the drawn rim is no escape. Those who are rolling are missing
// from the list, and so count neither as hurt nor as shielded.
void HurtTheUnsheltered(SpermCellBoss& boss, const std::vector<Vec3>& spots) {
    int hurt = 0, shielded = 0;
    for (Combatant* victim :
         BossDamage::Victims(BossDamage::Circle(boss.motor.Home(), boss.ArenaRadius + HitsBeyond))) {
        const auto shelters = [&](const Vec3& spot) {
            // Shelter is measured from where the boss stands, not from the arena's centre. One
            // stone in between is enough.
            return CoverBlocks(boss.motor.Position(), victim->Position(), spot);
        };
        if (std::ranges::any_of(spots, shelters)) {
            ++shielded;
            BossFx::Burst(10, victim->Position() + Axis::Up * 1.2f, {.5f, 1.f, 1.f}, 5.f, .5f, .16f, 3.f, .8f);
            BossFx::Play(BossSound::Perfect, .6f, 1.3f);
        } else {
            ++hurt;
            BossDamage::HurtPlayerSide(boss.Self(), *victim, CataclysmDamage);
        }
    }
    Log::Info("[Boss] cataclysm: hurt={} shielded={} covers={}", hurt, shielded, spots.size());
}

}  // namespace

Routine CataclysmRoutine(SpermCellBoss& boss) {
    const float wind = BeginWindup(boss, 3.3f);
    // A reference, so spots found here are stored in the replica. If it holds some already, they
    // are used as they are and no search is made.
    std::vector<Vec3>& spots = boss.replica.spots;
    if (spots.empty()) FindSpots(boss, spots);
    GameMessages::Post("ท่าถล่มทั้งลาน! หลบหลังก้อนหินให้ทัน หรือกลิ้งหลบตอนระเบิด",
                       "Arena-wide blast! Get behind a rock in time, or roll away when it explodes");
    BossFx::Play(BossSound::Roar, 1.f, .8f);
    BossFx::Play(BossSound::Windup, .8f, .6f);
    const Telegraph warning = boss.props.Add(Telegraph::Disc(boss.motor.Home(), boss.ArenaRadius + WarnsBeyond));
    std::vector<Ref<Entity>> stones;
    for (const Vec3& spot : spots) {
        stones.emplace_back(boss.props.Add(MakeCover(spot)));
        MarkSafeLane(boss, spot);
    }
    co_await Over(wind, [&](float k) {
        boss.body.pose = {.speed = 8.f,
                          .hipsDrop = .12f * k,
                          .spine = {-16 * k, 0, 0},
                          .head = {-32 * k, 0, 0},
                          .upperArms = {-35 * k, 0, 70 * k}};
        boss.body.SetHairGlow(BossBody::FierceGlow + 2.4f * k);
        warning.SetFill(k);
        // RaiseStones wants seconds, so the share is turned back: with a wind-up of 3.3, the
        // stones stand at a k of about .21.
        RaiseStones(stones, k * wind);
        BossFx::Shake(.08f, .1f);
    });

    Strike(boss, warning, {.speed = 38.f, .hipsDrop = .3f, .spine = {30, 0, 0}, .upperArms = {-70, 0, 25}});
    ShowBlast(boss);
    // Comes before the stones burst, though it reads the spots and not the stones themselves.
    HurtTheUnsheltered(boss, spots);
    co_await Seconds(.35f);

    for (const Vec3& spot : spots)
        BossFx::Burst(14, spot + Axis::Up * 1.5f, {.45f, .4f, .38f, .95f}, 7.f, .9f, .4f, 9.f, .7f);
    BossFx::Play(BossSound::Slam, .8f, .9f);
    boss.props.ClearLive();
    boss.body.SetHairGlow(BossBody::FierceGlow);
    co_await Seconds(.4f);
    co_await Recover(boss, 1.4f, Recovery::Winded);
}

}  // namespace game
