/*
 * Draws one nest and its egg from the hatchery's records. The egg is looked up by nest index anew
 * each frame, so laying and hatching need not be reported here, and no pointer to a record
 * outlives the frame. ShowEgg then derives tint, glow and height from the record and the clock.
 */
#include "game/field/eggs/NestView.h"

#include "base/Lists.h"
#include "core/party/Team.h"
#include "game/state/GameTables.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

constexpr Color Shell{.12f, .11f, .11f};
constexpr float ShellTint = .35f;
constexpr float ReadyGlow = 2.5f;
constexpr float BobHeight = .05f, BobRate = 6.f;

/// An egg whose monster is not on the team yet does not give its element away.
Color ColorOf(const std::string& memberId) {
    const core::PartnerSpecies* species = GameTables().FindPartner(memberId);
    const SaveSession* session = SaveSession::Instance();
    if (!species || !session || !core::Team::Has(session->Data, memberId)) return Color::White;
    switch (species->element) {
        case core::Element::Fire: return {1.f, .45f, .1f};
        case core::Element::Water: return {.3f, .6f, 1.f};
        case core::Element::Wind: return {.7f, 1.f, .85f};
        case core::Element::Earth: return {.75f, .55f, .3f};
        default: return Color::White;
    }
}

// Takes progress from 0 to 1. At 0 the glow swings 0.6 times a second between 0.03 and 0.3; at 1
// it swings 3 times a second between 0.2 and 2, which stays below the steady ReadyGlow.
float Pulse(double progress) {
    const double perSecond = .6 + 2.4 * progress, brightness = .3 + 1.7 * progress;
    return static_cast<float>((.55 + .45 * std::sin(engine::Tau * perSecond * Time::Now())) * brightness);
}

}  // namespace

TIRVAST_COMPONENT(NestView);

void NestView::Describe(Fields& fields) {
    fields.Optional("nestIndex", nestIndex);
    fields.Required("pedestal", pedestal);
    fields.Required("egg", egg);
}

void NestView::OnCreate() {
    eggRenderer = egg->GetInChildren<engine::Renderer>();
    // The resting place, read before ShowEgg first moves the egg.
    eggBasePos = egg->LocalPosition();
}

void NestView::OnFrame() {
    const HatcheryController* hatchery = HatcheryController::Instance();
    const Egg* record = hatchery ? base::Find(hatchery->Eggs(), nestIndex, &core::EggRecord::nestIndex) : nullptr;
    // Nest indexes start at 0, so with two slots the nests 0 and 1 show their pedestals.
    pedestal->SetActive(hatchery && nestIndex < hatchery->Hatchery().NestSlots());
    egg->SetActive(record != nullptr);
    if (record) ShowEgg(*record, hatchery->Now());
}

void NestView::ShowEgg(const Egg& record, base::Ticks now) {
    const bool ready = core::Hatchery::IsReady(record, now);
    const float glow = ready ? ReadyGlow : Pulse(std::clamp(core::Hatchery::Progress(record, now), 0., 1.));
    const Color color = ColorOf(record->memberId);
    eggRenderer->overrides.Set(engine::Property::BaseColor, Lerp(Shell, color, ShellTint));
    eggRenderer->overrides.Set(engine::Property::EmissionColor, color * glow);

    const float bob = ready ? BobHeight * static_cast<float>(std::sin(BobRate * Time::Now())) : 0.f;
    // Reckoned from the resting place and not from the current one, or the offsets would add up
    // from frame to frame.
    egg->SetLocalPosition(eggBasePos + engine::Axis::Up * bob);
}

}  // namespace game
