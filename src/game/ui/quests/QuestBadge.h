#pragma once

#include "game/Prelude.h"

namespace game {

/// Shows a red "!" on the quest button while a reward waits.
class QuestBadge final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("badge", badge); }
    void OnEnable() override;
    void OnDisable() override { questsChanged = {}; }

private:
    void Refresh();

    Ref<Entity> badge;
    Subscription questsChanged;
};

}  // namespace game
