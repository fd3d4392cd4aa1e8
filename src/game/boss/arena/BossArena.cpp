/*
 * Runs the boss fight in the rift scene, from building the arena to the start, the end and the way
 * out. OnLoaded creates the arena, and TryBuild repeats each frame until the ground, the party and
 * the tamer are found. After that OnFrame chooses between WatchApproach and UpdateFight by
 * `fighting` and `ending`. In a shared fight the side with authority starts the boss and sends
 * snapshots, while the others ask it to start and wait for its word.
 */
#include "game/boss/arena/BossArena.h"

#include "engine/assets/Template.h"
#include "engine/navigation/Navigation.h"
#include "game/boss/BossDungeon.h"
#include "game/boss/behaviour/SpermCellBoss.h"
#include "game/boss/fight/BossHud.h"
#include "game/boss/fight/PartnerBossControl.h"
#include "game/boss/scenery/ArenaGates.h"
#include "game/boss/scenery/BossArenaDressing.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/party/PartyFieldController.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"
#include "game/world/SceneHooks.h"
#include "game/world/travel/SceneTravel.h"

namespace game {
namespace {

constexpr float CenterSearchRadius = 12.f;
/// The boss rises at the cut-scene's second shot, and waits for the camera to come back.
constexpr float IntroDelay = 2.f, IntroTail = .9f;
/// Beyond the arena's edge.
constexpr float NoticeMargin = 9.f, NoticeRearmMargin = 14.f;
constexpr double StartAskSeconds = 1, LeaveConfirmSeconds = 3;
constexpr BossHud::BannerStyle LeaveWarning{{1.f, .8f, .5f}, 2.5f};

}  // namespace

void BossArena::Boot() {
    SceneHooks::NowAndOnLaterLoads(OnLoaded);
}

void BossArena::OnLoaded(const std::string& scene) {
    if (scene != BossDungeon::Scene) return;
    const BossDungeon::Def* dungeon = BossDungeon::Current;
    // With no dungeon chosen the first row serves. Each dungeon in BossDungeon::All needs a row
    // here with its id.
    const auto row = dungeon ? std::ranges::find(Configs, dungeon->id, &Config::dungeonId) : Configs.begin();
    instance = Entity::Create("~BossArena").Add<BossArena>(*row);
}

BossArena* BossArena::Ready() {
    // Null until the boss has spawned, and for good when its model is missing.
    return instance && instance->boss ? instance.Get() : nullptr;
}

bool BossArena::TryBossAttack() {
    return instance && instance->TakeAttack();
}

bool BossArena::TakeAttack() {
    if (!fighting || !control) return false;
    control->TryAttack();
    // True says that the fight took the attack, whatever came of TryAttack.
    return true;
}

bool BossArena::TakeFallenPartner() {
    if (!fighting) return false;
    // May do nothing, when the partner is already down or the fight is ending; the fall still
    // counts as taken.
    PartnerDown();
    return true;
}

void BossArena::NotifyPartnerDown() {
    if (instance) instance->PartnerDown();
}

void BossArena::OnFrame() {
    if (!built) return TryBuild();
    const SaveSession* session = SaveSession::Instance();
    // `boss` stays null when its model was missing; the arena then offers only the HUD and its way
    // out.
    if (!boss || !session || !session->Data.prologueDone) return;

    gates->Animate(fighting, bossDead);
    if (fighting && boss->Phase2) dressing->Surge(boss->Owner());
    FollowAuthority();
    if (Networked() && Auth()) SendSnapshot();
    // During a travel the tamer is not yet where they will arrive.
    if (!fighting && !SceneTravel::Busy()) WatchApproach();
    if (fighting && !ending) UpdateFight();
}

void BossArena::OnDestroy() {
    // The time scale is global, so a fight cut off by a scene change must not leave its own
    // behind.
    if (fighting) Time::SetScale(1.f);
}

void BossArena::TryBuild() {
    const auto ground = engine::Navigation::Sample(cfg.centerXZ, CenterSearchRadius);
    party = World::Current().Find<PartyFieldController>();
    tamer = World::Current().Find<TamerCombat>();
    // Nothing has been created yet, so a failed try leaves nothing behind and can simply be
    // repeated.
    if (!ground || !party || !tamer) return;
    // Set before the model is loaded, so a missing one is reported once and not on every frame.
    built = true;
    center = *ground;

    Entity& scenery = Owner().CreateChild("BossArenaScenery");
    scenery.SetPosition(center);
    dressing = scenery.CreateChild("ArenaDressing").Add<BossArenaDressing>(cfg);
    gates = scenery.Add<ArenaGates>(cfg);

    // Before the boss, so that there is a way out whatever becomes of that.
    hud = Owner().CreateChild("BossHud").Add<BossHud>([this] { AskLeave(); });
    const auto model = Assets::Load<engine::Template>(fmt::format("Boss/{}", cfg.model));
    if (!model) return Log::Error("[Tirvast] The boss {} is missing", cfg.model);

    boss = SpermCellBoss::Spawn(**model, center, cfg.spawnYaw, cfg.level, cfg.hp, cfg.defense,
                                std::string(cfg.bossName), cfg.variant);
    boss->ArenaRadius = cfg.arenaRadius;
    boss->IntroDelay = IntroDelay;
    boss->IntroTail = IntroTail;
    ConnectBoss();
}

void BossArena::WatchApproach() {
    const float distance = FlatDistance(tamer->Owner().Position(), center);
    if (bossDead || Time::Now() <= cooldownUntil) {
        // The warning is armed again only here, farther out than it is given. With a radius of 20
        // it shows within 29 and is armed again beyond 34, so pacing at the edge does not repeat
        // it.
        if (distance > cfg.arenaRadius + NoticeRearmMargin) warnedLevel = false;
        return;
    }
    // The flag is exchanged only when the distance test holds, so it is not used up from afar.
    if (distance < cfg.arenaRadius + NoticeMargin && !std::exchange(warnedLevel, true))
        GameMessages::Post(cfg.warn, cfg.warnEn);

    const bool inside = distance < cfg.startDistance;
    // Without authority a player standing inside asks at most once a second, and the fight starts
    // here only when the snapshot says so.
    if (!Auth() && inside && Time::Real() >= nextStartAsk) {
        nextStartAsk = Time::Real() + StartAskSeconds;
        Net->Start();
    }
    if (Auth() ? inside : netSnap.fighting) Run(StartFight());
}

void BossArena::UpdateFight() {
    if (!down) BindPartner();
    if (control) ClampInside(control->Owner());
    ClampInside(tamer->Owner());
    hud->Refresh(control);

    // Checked before the partner, so when both fall in the same frame it is a victory.
    if (boss->Self().IsDead()) {
        Run(VictoryRoutine());
        return;
    }
    if (Mine() && Mine()->IsDead()) PartnerDown();
    // `ending` is read again because PartnerDown, just above, may have begun the defeat. One's own
    // fall ends a shared fight only when all the others are down too.
    if (Networked() && Auth() && !ending && down && Net->AllDown(true)) {
        Net->Cue({.kind = BossCue::CueWipe});
        Run(DefeatRoutine());
    }
}

void BossArena::BeginBoss() {
    // Only a dormant boss can begin, so a repeated call does not move the start time.
    if (!Auth() || boss->Current() != BossState::Dormant) return;
    bossStartAt = Time::Now();
    boss->BeginFight();
}

void BossArena::PartnerDown() {
    // The same fall can be reported from UpdateFight and from both partner methods above; `down`
    // lets only the first through. With others still here the player is just down, and alone it is
    // a defeat.
    if (fighting && !ending && !down) Run(OthersHere() ? DownRoutine() : DefeatRoutine());
}

void BossArena::AskLeave() {
    // Asked at 100 s, a second tap at 102.5 leaves, while one at 104 only shows the warning again.
    // Real time is used, so a changed time scale does not stretch the 3 s.
    if (!fighting || bossDead || Time::Real() - leaveAskedAt <= LeaveConfirmSeconds) return BossDungeon::Leave();
    leaveAskedAt = Time::Real();
    hud->Banner(Loc::T("บอสยังไม่ล้ม · แตะอีกครั้งเพื่อออก", "The boss is still up · Tap again to leave"), LeaveWarning);
}

}  // namespace game
