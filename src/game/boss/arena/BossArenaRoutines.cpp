// The timed steps of a fight: its start, a partner's fall, defeat and victory.

#include "game/boss/arena/BossArena.h"

#include "game/boss/arena/BossClaim.h"
#include "game/boss/behaviour/SpermCellBoss.h"
#include "game/boss/fight/BossCutscene.h"
#include "game/boss/fight/BossHud.h"
#include "game/boss/fight/PartnerBossControl.h"
#include "game/boss/scenery/BossArenaDressing.h"
#include "game/field/combat/CompanionCombatAI.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/party/ControlSwitcher.h"
#include "game/state/GameMessages.h"
#include "game/world/travel/SceneTravel.h"

namespace game {
namespace {

constexpr BossHud::BannerStyle NameBanner{{1.f, .82f, .4f}, 2.2f}, DownBanner{{1.f, .45f, .35f}, 2.6f},
    BackBanner{{.6f, 1.f, .6f}, 1.8f}, DefeatBanner{{.9f, .2f, .2f}, 3.f}, VictoryBanner{{1.f, .85f, .35f}, 3.5f};

constexpr double RefusedCooldown = 6, DefeatCooldown = 4;
constexpr float DownSeconds = 10.f;
constexpr float DefeatHoldSeconds = 1.2f, FadeOutSeconds = .7f, FadeInSeconds = .8f;
constexpr float SlowMotion = .35f, SlowSeconds = 1.3f, CheerSeconds = 2.4f, BodySeconds = 6.f;
constexpr float RallyMargin = 7.f, RallySearchRadius = 6.f, PartnerGap = 1.2f;

/// A fighter that is switched off can be neither hit nor steered.
void SetInPlay(Combatant& partner, bool inPlay) {
    partner.SetEnabled(inPlay);
    partner.Owner().Get<CompanionCombatAI>()->SetEnabled(inPlay);
}

}  // namespace

// `fighting` is set before the first wait, so a second call, from the room or from the tamer's
// approach, returns at once. A refusal sets a cooldown of 6 seconds.
Routine BossArena::StartFight() {
    if (fighting || ending) co_return;
    if (!Targetable(GetActiveCombatant())) {
        GameMessages::Post("ต้องมีคู่หูพร้อมสู้อยู่ในสนามก่อนท้าบอส",
                           "You need a partner ready to fight in the field before challenging the boss");
        cooldownUntil = Time::Now() + RefusedCooldown;
        co_return;
    }
    fighting = true;
    fightStart = Time::Now();
    PullInside();
    dressing->Ignite(engine::YawOf(tamer->Owner().Position() - center));

    // Decided before BeginBoss, from the state in which the boss was found. The comparison relies
    // on the order of the BossState values. Whoever joins a boss that is past its intro gets the
    // name banner instead of the cutscene.
    const bool cinematic = boss->Current() <= BossState::Intro && !BossCutscene::Playing();
    BindPartner();
    BeginBoss();
    if (cinematic) co_await PlayCutscene();
    // The fight may have ended during the cutscene. EndFight has then already put camera and HUD
    // back, and going on would switch them on again.
    if (!fighting) co_return;

    ZoomForFight(true);
    hud->Show(true);
    if (!cinematic) hud->Banner(fmt::format("{}  Lv {}", cfg.bossName, cfg.level), NameBanner);
}

// BindPartner must come first, since `control` is used here untested. After the wait it is tested,
// because the partner may have been released meanwhile.
Routine BossArena::PlayCutscene() {
    control->SetEnabled(false);
    BossCutscene::Play(boss->Owner(), boss->Height(),
                       {.title = std::string(cfg.bossName),
                        .subtitle = Loc::T(cfg.epithet, cfg.epithetEn),
                        .level = fmt::format("Lv {}", cfg.level),
                        .tint = cfg.accent});
    co_await Until([this] { return !BossCutscene::Playing() || !fighting; });
    if (control) control->SetEnabled(true);
}

Routine BossArena::DownRoutine() {
    SetDown(true);
    // Taken before ReleasePartner, after which Mine() returns null. The Ref also shows whether the
    // partner still exists after the wait.
    const Ref<Combatant> partner = Mine();
    hud->Banner(Loc::T(fmt::format("คู่หูล้ม! ฟื้นใน {} วินาที", DownSeconds),
                       fmt::format("Partner down! Back in {} seconds", DownSeconds)),
                DownBanner);
    ControlSwitcher::Instance()->SetControl(ControlTarget::Tamer);
    ReleasePartner();
    if (partner) SetInPlay(*partner, false);

    const auto over = [this] { return !fighting || ending; };
    co_await engine::UntilWithin(DownSeconds, over);
    // The wait ends after 10 seconds, or sooner if the fight ends. The partner is put back in play
    // in either case, but revived, moved and bound again only if the fight goes on; after a
    // defeat, ResetAfterDefeat revives it.
    if (partner) SetInPlay(*partner, true);
    if (partner && !over()) {
        Revive(*partner);
        Warp(partner->Owner(), tamer->Owner().Position() + tamer->Owner().Right() * PartnerGap);
        BindPartner();
        hud->Banner(Loc::T("กลับมาสู้!", "Back in the fight!"), BackBanner);
    }
    SetDown(false);
}

// `ending` comes first: it bars a new start and ends the wait of a partner who is down. The reset
// runs while the screen is faded out, which hides the warps.
Routine BossArena::DefeatRoutine() {
    ending = true;
    hud->Banner(
        OthersHere() ? Loc::T("ทั้งทีมล้ม · พ่ายแพ้", "The whole party is down · Defeated") : Loc::T("พ่ายแพ้", "Defeated"),
        DefeatBanner);
    co_await RealSeconds(DefeatHoldSeconds);
    co_await hud->Fade(1.f, FadeOutSeconds);
    ResetAfterDefeat();
    co_await hud->Fade(0.f, FadeInSeconds);
    GameMessages::Post("พักก่อน แล้วลองใหม่ได้ บอสฟื้นเต็มและเริ่มใหม่ (คู่หูไม่กลายเป็นไข่)",
                       "Rest up and try again. The boss is back to full HP and starts over (your partner doesn't turn "
                       "into an egg)");
    ending = false;
}

// The rally point lies outside the first gate, 27 from the centre for a radius of 20, well beyond
// the start distance, so nobody lands in a new fight.
void BossArena::ResetAfterDefeat() {
    ResetBoss();
    const Vec3 rally = BeforeGate(cfg.arenaRadius + RallyMargin, RallySearchRadius);
    // A fallen partner is no longer bound, so the active body is taken instead. This has to come
    // before EndFight, which releases the binding.
    if (Combatant* partner = control ? Mine() : GetActiveCombatant()) {
        Revive(*partner);
        Warp(partner->Owner(), rally - Axis::Forward * PartnerGap);
    }
    tamer->Self().HealFull();
    tamer->ClearTarget();
    Warp(tamer->Owner(), rally);
    ControlSwitcher::Instance()->SetControl(ControlTarget::Tamer);
    EndFight();
    SetDown(false);
    cooldownUntil = Time::Now() + DefeatCooldown;
}

// Touches only the boss and the arena's record of it, not the player, so that a wipe cue can also
// use it for someone who isn't fighting.
void BossArena::ResetBoss() {
    boss->ResetFight();
    dressing->ResetToIdle();
    bossDead = netSnap.fighting = false;
    sticky = nullptr;
}

Routine BossArena::VictoryRoutine() {
    ending = true;
    // Taken before the slow motion and the cheering, which would otherwise add to the time
    // claimed.
    const float seconds = FightSeconds();
    dressing->Victory();
    hud->Banner(Loc::T("พิชิตสำเร็จ!", "Victory!"), VictoryBanner);

    // Leaving cuts the slow motion short, so that the claim is made while this scene still stands.
    Time::SetScale(SlowMotion);
    co_await engine::UntilWithin(SlowSeconds, SceneTravel::Busy);
    Time::SetScale(1.f);
    BossClaim::ClaimReward(cfg.bossId, seconds);

    co_await RealSeconds(CheerSeconds);
    EndFight();
    GameMessages::Post("ชนะแล้ว! กดปุ่ม \"ออกจากดันเจี้ยน\" เพื่อกลับ", "Victory! Press \"Leave dungeon\" to go back");
    co_await RealSeconds(BodySeconds);
    // The boss may have been reset during the wait, and a living one must stay visible.
    if (boss->Self().IsDead()) boss->Owner().SetActive(false);
    ending = false;
}

// Leaves `ending` and `down` to the callers. ReleasePartner and ZoomForFight do nothing when there
// is nothing to undo.
void BossArena::EndFight() {
    fighting = false;
    ReleasePartner();
    ZoomForFight(false);
    hud->Show(false);
}

// In a room the authority counts from the boss's start, which may be earlier than its own
// player's. Other copies take the larger of their own time and the authority's: after joining
// late, with 30 seconds of their own and 95 reported, they claim 95.
float BossArena::FightSeconds() const {
    const auto seconds = static_cast<float>(Time::Now() - (Networked() && Auth() ? bossStartAt : fightStart));
    return Auth() ? seconds : std::max(seconds, netSnap.secs);
}

}  // namespace game
