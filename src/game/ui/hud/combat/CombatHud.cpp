/*
 * Ties each button of a fight to a key through one shared handler, and writes the fighters' state
 * into the views each frame. The bindings last from OnEnable to OnDisable. Monster skills and
 * forms go to whichever partner is out at the time of the press, while the other skills go to the
 * tamer.
 */
#include "game/ui/hud/combat/CombatHud.h"

#include "game/field/combat/BattleSettings.h"
#include "game/field/combat/Combatant.h"
#include "game/field/combat/MonsterSkills.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/party/MonsterForms.h"
#include "game/field/party/PartyFieldController.h"

namespace game {
namespace {

// A mode that is neither Manual nor FullAuto reads as Semi.
std::string AutoName(AutoMode mode) {
    if (mode == AutoMode::Manual) return Loc::T("มือ", "Manual");
    return mode == AutoMode::FullAuto ? Loc::T("เต็ม", "Full") : Loc::T("กึ่ง", "Semi");
}

}  // namespace

TIRVAST_COMPONENT(CombatHud);

void CombatHud::Describe(Fields& fields) {
    fields.Required("party", party);
    fields.Required("tamer", tamer);
    fields.Required("attackButton", attackButton);
    fields.Required("skill1", skill1);
    fields.Required("skill2", skill2);
    fields.Required("cheer", cheer);
    fields.Required("guard", guard);
    fields.Required("hex", hex);
    fields.Required("autoButton", autoButton);
    fields.Required("autoLabel", autoLabel);
    fields.Required("form", form);
    fields.Required("elementIcons", elementIcons);
    fields.Required("secondSkillIcon", secondSkillIcon);
}

// Null both when no partner is out and when its body lacks the component, so one check covers
// both. The body is looked up on each call, so a change of partner needs no new bindings.
template <class T>
T* CombatHud::Active() const {
    const Entity* body = party->ActiveBody();
    return body ? body->Get<T>() : nullptr;
}

void CombatHud::OnEnable() {
    using engine::Key;
    Bind(*attackButton, Key::Space, [this] { tamer->AttackNearest(); });
    // Slots count from 0, so the first skill button uses slot 0.
    Bind(*skill1->button, Key::Z, [this] { UseMonsterSkill(0); });
    Bind(*skill2->button, Key::X, [this] { UseMonsterSkill(1); });
    Bind(*cheer->button, Key::C, [this] { tamer->UseSkill(TamerSkill::Cheer); });
    Bind(*guard->button, Key::V, [this] { tamer->UseSkill(TamerSkill::Guard); });
    Bind(*hex->button, Key::B, [this] { tamer->UseSkill(TamerSkill::Hex); });
    Bind(*form->button, Key::F, [this] { OnForm(); });
    Bind(*autoButton, Key::T, [] { BattleSettings::Cycle(); });
}

void CombatHud::OnDisable() {
    // Both have to go, or the next OnEnable would bind everything a second time and one click
    // would act twice.
    keys.clear();
    clicks = {};
}

void CombatHud::Bind(engine::Button& button, engine::Key key, const std::function<void()>& handler) {
    clicks += button.Clicked.Subscribe(handler);
    // A list leaves its elements in place as it grows, so an action that is already enabled is not
    // moved, as it could be in a vector.
    keys.emplace_back(key, handler).Enable();
}

void CombatHud::UseMonsterSkill(int slot) const {
    auto* skills = Active<MonsterSkills>();
    if (!skills) return;
    // Without a target the tamer first attacks the nearest enemy, so that the skill can have
    // someone to strike. A target already chosen is kept.
    if (!tamer->Target()) tamer->AttackNearest();
    skills->Use(slot);
}

void CombatHud::OnForm() const {
    if (auto* forms = Active<MonsterForms>()) forms->Toggle();
}

void CombatHud::OnFrame() {
    const auto* partner = Active<Combatant>();
    // With no partner out the element is None, which gets the icon for the rest.
    MonsterSkillState(*skill1, 0, elementIcons.For(partner ? partner->element : Element::None));
    MonsterSkillState(*skill2, 1, secondSkillIcon);
    TamerSkillState(*cheer, TamerSkill::Cheer);
    TamerSkillState(*guard, TamerSkill::Guard);
    TamerSkillState(*hex, TamerSkill::Hex);
    form->Show(Active<MonsterForms>());
    autoLabel->SetText("AUTO : " + AutoName(BattleSettings::Mode));
}

void CombatHud::MonsterSkillState(const SkillView& view, int slot, const std::shared_ptr<engine::Sprite>& icon) const {
    const auto* skills = Active<MonsterSkills>();
    // The null check comes first, so the slot is asked about only when a partner has skills. No
    // partner and an invalid slot both count as locked.
    const bool locked = !skills || !skills->Valid(slot);
    // Without a sprite the view keeps the picture and tint it has.
    if (icon) {
        view.icon->sprite = icon;
        view.icon->color = Color::White;
    }
    view.SetLocked(locked);
    if (locked) {
        // Clears the cooldown that an unlocked skill may have left on this view. The return below
        // then keeps the rest from using skills that may be null.
        view.SetCooldown(0.f, 1.f);
        view.nameText->SetText(skills ? skills->LockedHint(slot) : "-");
        view.button->interactable = false;
        return;
    }
    const float remaining = skills->CooldownRemaining(slot);
    const bool hasSp = skills->HasSpFor(slot);
    view.SetCooldown(remaining, skills->CooldownOf(slot));
    view.SetAffordable(hasSp);
    // The name stays during the cooldown even if SP is short: with 2 seconds left it shows the
    // name, and at 0 the lack of SP.
    view.nameText->SetText(remaining > 0.f || hasSp ? skills->NameOf(slot) : SkillView::NoSp());
    // Here a lack of SP blocks the button, unlike with the tamer's skills.
    view.button->interactable = hasSp && remaining <= 0.f;
}

void CombatHud::TamerSkillState(const SkillView& view, TamerSkill skill) const {
    const float remaining = tamer->SkillCooldownRemaining(skill);
    const bool hasSp = tamer->SkillHasSp(skill);
    view.SetCooldown(remaining, TamerCombat::SkillCooldownSeconds(skill));
    view.SetAffordable(hasSp);
    // As with monster skills, the lack of SP is named only once the cooldown is over.
    view.nameText->SetText(remaining > 0.f || hasSp ? TamerCombat::SkillName(skill) : SkillView::NoSp());
    // Without the SP it may still be pressed, so that the player is told why nothing happens.
    view.button->interactable = remaining <= 0.f;
}

}  // namespace game
