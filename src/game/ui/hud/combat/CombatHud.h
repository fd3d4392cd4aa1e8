#pragma once

#include <list>

#include "engine/input/ButtonAction.h"
#include "game/ui/hud/ElementIconSet.h"
#include "game/ui/hud/combat/FormButton.h"
#include "game/ui/hud/combat/SkillView.h"

namespace game {

class PartyFieldController;
class TamerCombat;
enum class TamerSkill;

/// The buttons and keys of a fight. It shows what the fighters can do and passes presses on; they do the refusing.
class CombatHud final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Bind(engine::Button& button, engine::Key key, const std::function<void()>& handler);
    void UseMonsterSkill(int slot) const;
    void OnForm() const;

    void MonsterSkillState(const SkillView& view, int slot, const std::shared_ptr<engine::Sprite>& icon) const;
    void TamerSkillState(const SkillView& view, TamerSkill skill) const;

    /// Of the partner that is out, if any.
    template <class T>
    T* Active() const;

    Ref<PartyFieldController> party;
    Ref<TamerCombat> tamer;
    Ref<engine::Button> attackButton, autoButton;
    Ref<SkillView> skill1, skill2, cheer, guard, hex;
    Ref<FormButton> form;
    Ref<engine::Text> autoLabel;
    ElementIconSet elementIcons;
    std::shared_ptr<engine::Sprite> secondSkillIcon;

    std::list<engine::ButtonAction> keys;
    Subscriptions clicks;
};

}  // namespace game
