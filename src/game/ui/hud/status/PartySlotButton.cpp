/*
 * Shows one roster slot as a ring, and asks the party to swap to that slot when tapped. Each frame
 * the slot's state decides whether the button is seen and can be pressed, then where it stands,
 * and then one of two looks is worked out: the egg's for a fainted partner, the living partner's
 * otherwise. Both looks go through the same drawing step, which eases the ring and sets the rest
 * at once. An empty slot stops before that step and fades out with what it last showed.
 */
#include "game/ui/hud/status/PartySlotButton.h"

#include "base/NumberFormat.h"
#include "game/field/combat/Combatant.h"
#include "game/field/combat/ExhaustionGuard.h"
#include "game/field/eggs/HatcheryController.h"
#include "game/field/growth/ProgressionService.h"
#include "game/field/party/PartyFieldController.h"
#include "game/ui/hud/HudMotion.h"
#include "game/ui/hud/HudTheme.h"
#include "game/ui/hud/status/PartyRow.h"

namespace game {
namespace {

constexpr Color Glow{1.f, .84f, .47f}, CoolingTint{.68f, .68f, .68f};
constexpr Color ExhaustedTint{1.f, .62f, .62f}, ExhaustedChip{1.f, .45f, .45f};
constexpr float FadeRate = 4.f, GrowRate = 2.f, RingRate = 1.5f, RestingScale = .86f;

// Expects an egg that has a state: the caller leaves out None, which would otherwise be given a
// time here.
std::string EggStatus(const HatcheryController& hatchery, const Egg& egg, EggState state) {
    if (state == EggState::WaitingForNest) return Loc::T("รอรัง", "No nest");
    return state == EggState::Ready ? Loc::T("พร้อม!", "Ready!") : hatchery.TimeLeft(egg);
}

}  // namespace

TIRVAST_COMPONENT(PartySlotButton);

void PartySlotButton::Describe(Fields& fields) {
    fields.Required("party", party);
    fields.Required("slotIndex", slotIndex);
    fields.Required("button", button);
    fields.Required("group", group);
    fields.Required("content", content);
    fields.Required("glow", glow);
    fields.Required("ring", ring);
    fields.Required("inner", inner);
    fields.Required("levelChip", levelChip);
    fields.Required("levelText", levelText);
    fields.Required("statusChip", statusChip);
    fields.Required("statusText", statusText);
    fields.Required("orbs", orbs);
    fields.Required("eggOrb", eggOrb);
}

void PartySlotButton::OnCreate() {
    clicked = button->Clicked.Subscribe([this] { party->TrySwap(slotIndex); });
}

void PartySlotButton::OnFrame() {
    const core::PartyRoster& roster = party->Roster();
    const bool occupied = roster.IsOccupied(slotIndex), fainted = roster.IsFainted(slotIndex);
    const bool active = roster.ActiveIndex() == slotIndex;
    Ease(group->alpha, occupied ? 1.f : 0.f, FadeRate);
    group->takesPointer = occupied;
    // Judged by the alpha and not by the slot, so the content stays until the fade has ended.
    content->SetActive(group->alpha > 0.f);
    // Only a living partner that is not already out can be called, and not during a swap or its
    // cooldown.
    button->interactable = occupied && !active && !fainted && party->CooldownRemaining() <= 0.f && !party->IsSwapping();
    // An empty slot jumps to its place, so that a partner who joins later fades in there and does
    // not slide across the row.
    if (!occupied) return button->Area().SetPosition(PartyRow::PlaceOf(PlaceInRow()));

    PartyRow::Slide(button->Area(), PlaceInRow());
    const Vec3 scale = content->LocalScale(), goal(active ? 1.f : RestingScale);
    // The scale is the same on all axes, so stepping x is enough for all three.
    if (scale != goal) content->SetLocalScale(Vec3(engine::MoveTowards(scale.x, goal.x, GrowRate * Time::RealDelta())));
    glow->SetShown(active && !fainted);
    glow->color = Glow.WithAlpha(RealSwing(3.f) * .15f + .45f);
    Show(fainted ? EggLook() : PartnerLook(active));
}

int PartySlotButton::PlaceInRow() const {
    int before = 0;
    // Empty slots take no room: with slots 0 and 2 filled, slot 2 stands at place 1, right after
    // slot 0.
    for (int slot = 0; slot < slotIndex; ++slot) before += party->Roster().IsOccupied(slot);
    return before;
}

PartySlotButton::Look PartySlotButton::EggLook() const {
    Look look{.ringColor = HudTheme::Energy, .orb = eggOrb};
    const HatcheryController& hatchery = *HatcheryController::Instance();
    const std::string& memberId = party->GetMemberId(slotIndex);
    // A fainted partner without an egg keeps the defaults: an empty ring and no status, which
    // leaves the level on show.
    if (const EggState state = hatchery.StateOf(memberId); state != EggState::None) {
        const Egg egg = hatchery.Hatchery().Find(memberId);
        look.share = static_cast<float>(core::Hatchery::Progress(egg, hatchery.Now()));
        look.status = EggStatus(hatchery, egg, state);
    }
    return look;
}

PartySlotButton::Look PartySlotButton::PartnerLook(bool active) const {
    const Entity& body = *party->GetBody(slotIndex);
    const Combatant& fighter = *body.Get<Combatant>();
    // A body that has never been out has no HP yet.
    const float hp01 = active || !fighter.IsDead() ? fighter.Hp01() : 1.f;
    Look look{.share = hp01, .ringColor = HudTheme::HpColor(hp01), .orb = orbs.For(fighter.element)};

    // Exhaustion is looked at first, so its call for help and time left win over the swap
    // cooldown. The cooldown is marked only on partners who wait, since the one that is out has no
    // use for it.
    if (const auto& guard = *body.Get<ExhaustionGuard>(); guard.IsExhausted()) {
        look.ringColor = HudTheme::HpLow;
        look.orbTint = ExhaustedTint;
        look.status = fmt::format("{} {}s", Loc::T("ช่วย!", "Help!"), base::Fixed(guard.TimeLeft(), 0));
        look.chipTint = ExhaustedChip;
    } else if (!active && party->CooldownRemaining() > 0.f) {
        look.orbTint = CoolingTint;
        look.status = base::Fixed(party->CooldownRemaining(), 1);
    }
    return look;
}

void PartySlotButton::Show(const Look& look) const {
    Ease(ring->fillAmount, Clamp01(look.share), RingRate);
    ring->color = look.ringColor;
    inner->sprite = look.orb;
    inner->color = look.orbTint;
    statusChip->SetShown(!look.status.empty());
    statusChip->color = look.chipTint;
    statusText->SetText(look.status);

    const core::MonsterProgress* progress = ProgressionService::Instance()->ProgressOfSlot(slotIndex);
    // The level gives way to any status, so the two chips are never shown together.
    levelChip->SetShown(progress && look.status.empty());
    if (progress) levelText->SetText(std::to_string(progress->level));
}

}  // namespace game
