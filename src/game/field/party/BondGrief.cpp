/*
 * Hurts the tamer whenever a party member faints. Enabling subscribes to the party's event, and
 * each faint deals the damage first and then posts a message in two languages.
 */
#include "game/field/party/BondGrief.h"

#include "game/field/combat/Combatant.h"
#include "game/field/party/PartyFieldController.h"
#include "game/state/GameMessages.h"

namespace game {
namespace {

constexpr float HpFraction = .2f;

}  // namespace

TIRVAST_COMPONENT(BondGrief);

void BondGrief::Describe(Fields& fields) {
    fields.Required("party", party);
    fields.Required("tamer", tamer);
}

void BondGrief::OnEnable() {
    memberFainted = party->MemberFainted.Subscribe([this](int slot, const std::string&) { Grieve(slot); });
}

void BondGrief::Grieve(int slot) {
    // Rounded up, then capped one short of the current HP: a maximum of 84 gives 17, but only 9 at
    // 10 HP. At 1 HP the result is 0, so neither damage nor message follows.
    const int damage = std::min(base::CeilToInt(HpFraction * static_cast<float>(tamer->maxHp)), tamer->Hp() - 1);
    if (damage <= 0) return;
    tamer->ApplyDamage(nullptr, damage);
    const std::string name = party->GetDisplayName(slot);
    GameMessages::Post(fmt::format("Tamer เสียใจที่ {} ล้ม  HP -{}", name, damage),
                       fmt::format("The Tamer grieves as {} falls  HP -{}", name, damage));
}

}  // namespace game
