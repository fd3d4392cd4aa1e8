/*
 * Runs a capture from the button press to its result. UseCapture makes the checks, pays the SP and
 * starts the Capture routine, which holds the monster with a Grip, gets a roll from the server or
 * the local rules, and plays the show while it waits. A second routine on a persistent entity
 * watches the same roll, so the egg does not depend on the show reaching its end. Cleanup sits in
 * destructors and so also runs when the routine is destroyed midway.
 */
#include "game/field/combat/TamerCombat.h"

#include "base/AtExit.h"
#include "core/party/CaptureRules.h"
#include "game/account/ServerSync.h"
#include "game/field/combat/SpPool.h"
#include "game/field/eggs/HatcheryController.h"
#include "game/field/growth/CareerService.h"
#include "game/field/movement/Steering.h"
#include "game/field/movement/TamerMotor.h"
#include "game/field/party/PartyFieldController.h"
#include "game/field/quests/QuestService.h"
#include "game/field/wild/Capturable.h"
#include "game/presentation/characters/TamerRaiseHand.h"
#include "game/presentation/effects/capture/CaptureShow.h"
#include "game/state/GameMessages.h"

namespace game {
namespace {

constexpr float BaseCaptureSpCost = 25.f;
constexpr float CaptureRange = 9.f;
constexpr float AnswerTimeoutSeconds = 30.f;
constexpr float SuspenseSeconds = .7f;
constexpr float ShrinkSeconds = .35f;

/// Holds a monster for the length of a capture, and lets go however that ends.
class Grip {
public:
    explicit Grip(Capturable& monster)
        : visual(monster.Visual()),
          restScale(visual->LocalScale()),
          restPosition(visual->LocalPosition()),
          monster(monster) {
        monster.SetCapturing(true);
    }
    Grip(const Grip&) = delete;
    ~Grip() {
        // A monster that is gone leaves nothing to restore. Otherwise its pose comes back, even
        // after the shrink to zero.
        if (!monster) return;
        RestorePose();
        monster->SetCapturing(false);
    }

    /// On a shared map the monster may die of another player's blow all the same.
    bool Holds() const { return monster->BeingCaptured() && !monster->Owner().Get<Combatant>()->IsDead(); }
    void RestorePose() const {
        visual->SetLocalScale(restScale);
        visual->SetLocalPosition(restPosition);
    }

    // Must stay ahead of the two rest values, which are read through it: members are initialised
    // in the order of their declaration.
    const Ref<Entity> visual;
    const Vec3 restScale, restPosition;

private:
    Ref<Capturable> monster;
};

ServerSync::CaptureRoll Roll(const std::string& memberId, const Combatant& wild, const Combatant& tamer) {
    if (ServerSync::Active) return ServerSync::RequestCapture(memberId, wild.Hp01(), wild.Level);
    // The local roll is completed before it is returned, so Capture can wait on the same kind of
    // task in both cases.
    const base::Promise<bool> local;
    local.Complete(core::CaptureRules::Roll(wild.Hp01(), wild.Level, tamer.Level, Random().Value()));
    return {local.GetTask(), nullptr};
}

/// The server has laid the egg even if the show ends first, with its scene or for want of an answer.
Routine LayIfCutShort(Ref<Entity> host, ServerSync::CaptureRoll roll, std::weak_ptr<void> show, std::string memberId,
                      int level) {
    while (!show.expired() || !roll.captured.Done() || !HatcheryController::Instance()) co_await NextFrame();
    // Reached only once the show's handle has expired, the roll is done and a hatchery exists.
    if (roll.captured.Succeeded() && *roll.captured.Outcome())
        HatcheryController::Instance()->LayCapturedEgg(memberId, level);
    host->Destroy();
}

bool Refuse(std::string_view th, std::string_view en) {
    GameMessages::Post(th, en);
    return false;
}

}  // namespace

int TamerCombat::CaptureSpCost() {
    // A factor of 0.8 gives 20 SP, and a very small one still costs 1.
    return std::max(1, base::RoundToInt(BaseCaptureSpCost * CareerService::CaptureSpFactor()));
}

Capturable* TamerCombat::FindCaptureTarget() const {
    // An aimed monster is returned at any distance, and UseCapture checks its range later. Without
    // one, each closer find lowers the limit from 9, so the last one kept is the nearest.
    if (auto* aimedAt = Targetable(target) ? target->Owner().Get<Capturable>() : nullptr) return aimedAt;
    Capturable* nearest = nullptr;
    float best = CaptureRange;
    for (const Combatant* fighter : Combatant::All()) {
        const float distance = glm::distance(fighter->Position(), self->Position());
        if (distance >= best || !fighter->IsTargetable() || !self->IsEnemyOf(fighter)) continue;
        if (auto* monster = fighter->Owner().Get<Capturable>()) {
            nearest = monster;
            best = distance;
        }
    }
    return nearest;
}

bool TamerCombat::UseCapture() {
    if (IsCapturing() || CaptureCooldownRemaining() > 0.f || self->IsDead()) return false;
    Capturable* monster = FindCaptureTarget();
    if (!monster) return Refuse("ไม่มีมอนสเตอร์ที่จับได้อยู่ใกล้ ๆ", "No capturable monster nearby");
    const std::string name = party->SpeciesName(monster->MemberId);
    if (party->Owns(monster->MemberId)) return Refuse("มี " + name + " อยู่ในทีมแล้ว", name + " is already in your team");
    if (party->SlotOfSpecies(monster->MemberId) < 0)
        return Refuse("มอนสเตอร์ชนิดนี้ยังผูกพันไม่ได้", "This kind of monster can't be bonded yet");
    if (glm::distance(monster->Owner().Position(), self->Position()) > CaptureRange)
        return Refuse("เข้าไปใกล้อีกนิด", "Get a little closer");
    // SP is paid after the other checks, so a refused press costs nothing. From here on SP and
    // cooldown are spent whatever the roll says.
    if (!Pool().TrySpend(CaptureSpCost())) return Refuse("SP ไม่พอสำหรับการจับ", "Not enough SP to capture");

    captureReadyAt = Time::Now() + CaptureCooldownSeconds;
    capturing = Run(Capture(monster, name));
    return true;
}

// Both parameters are taken by value: the coroutine outlives the call that starts it, and
// references to the caller's locals would dangle.
Routine TamerCombat::Capture(Ref<Capturable> monster, std::string name) {
    const Ref<Combatant> wild = monster->Owner().Get<Combatant>();
    ClearTarget();
    motor->Stop();
    Steering::Face(Owner(), wild->Position() - self->Position());
    // Optional, so that the failure branch can let go of the monster before the routine ends and
    // SetTarget meets it free.
    std::optional<Grip> grip(std::in_place, *monster);
    ServerSync::CaptureRoll roll = Roll(monster->MemberId, *wild, *self);
    // The value means nothing. This routine owns the only strong handle, so its expiry tells the
    // receipt that the show is over.
    auto show = std::make_shared<bool>();
    const std::shared_ptr<void> quests = QuestService::HoldNotices();
    Component& receipt = CreatePersistent<Component>("~CaptureReceipt");
    receipt.Run(LayIfCutShort(receipt.Owner(), roll, show, monster->MemberId, wild->Level));

    const Ref<TamerRaiseHand> hand = Owner().GetOrAdd<TamerRaiseHand>();
    // Runs on each way out of the routine, by which time the hand may be gone.
    const base::AtExit endShow([hand] {
        if (hand) hand->weight = 0.f;
        CaptureShow::EndCamera();
    });
    co_await CaptureShow::Charge(hand, wild, grip->visual, grip->restPosition);

    const auto hover = [&](float time) { CaptureShow::Pulse(grip->visual, grip->restScale, grip->restPosition, time); };
    float waited = 0.f;
    for (; !roll.captured.Done() && waited < AnswerTimeoutSeconds; waited += Time::Delta()) {
        hover(waited);
        co_await NextFrame();
    }
    // No answer within 30 seconds counts as a failure here, though the receipt goes on waiting for
    // one.
    const bool captured = roll.captured.Succeeded() && *roll.captured.Outcome();
    // The clock carries on from the wait, so the pulse does not jump: after 1.2 seconds of waiting
    // it runs from 1.2 to 1.9.
    co_await Over(SuspenseSeconds, [&](float u) { hover(waited + u * SuspenseSeconds); });

    if (!captured) {
        grip->RestorePose();
        co_await CaptureShow::Fail(hand, wild);
        if (!grip->Holds()) co_return;
        grip.reset();
        GameMessages::Post(name + " ทำลายบาเรียออกมา! ทำให้อ่อนแรงลงอีกแล้วลองใหม่",
                           name + " broke through the barrier! Weaken it more and try again");
        SetTarget(wild);
        co_return;
    }

    co_await Over(ShrinkSeconds, [&](float u) { grip->visual->SetLocalScale(grip->restScale * (1.f - u)); });
    if (grip->Holds()) monster->Vanish();
    const bool laid = HatcheryController::Instance()->LayCapturedEgg(monster->MemberId, wild->Level);
    roll.hold.reset();
    show.reset();
    co_await CaptureShow::Success(hand, wild, name);
    // A monster that died during the show no longer holds, and is not killed a second time.
    if (grip->Holds()) wild->Kill();
    GameMessages::Post(Loc::T("ผูกพันกับ " + name + " สำเร็จ", "Bonded with " + name) + (laid ? "!" : ""));
}

}  // namespace game
