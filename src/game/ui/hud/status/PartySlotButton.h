#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/ui/hud/ElementIconSet.h"

namespace game {

class PartyFieldController;

/// The ring of one slot of the roster: its partner's HP, or its egg's progress. A tap calls the partner out.
class PartySlotButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Look {
        float share = 0.f;
        Color ringColor;
        std::shared_ptr<engine::Sprite> orb;
        Color orbTint = {};
        /// In place of the level.
        std::string status = {};
        Color chipTint = {};
    };

    int PlaceInRow() const;
    Look EggLook() const;
    Look PartnerLook(bool active) const;
    void Show(const Look& look) const;

    Ref<PartyFieldController> party;
    int slotIndex = 0;
    Ref<engine::Button> button;
    Ref<engine::CanvasGroup> group;
    Ref<Entity> content;
    Ref<engine::UiImage> glow, ring, inner, levelChip, statusChip;
    Ref<engine::Text> levelText, statusText;
    ElementIconSet orbs;
    std::shared_ptr<engine::Sprite> eggOrb;
    Subscription clicked;
};

}  // namespace game
