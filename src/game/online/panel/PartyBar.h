#pragma once

#include "game/Prelude.h"

namespace game {

/// The other members of the party down the left of the HUD, with the health of those who are in the room.
class PartyBar final : public Component {
public:
    void Refresh();

    void OnCreate() override;
    void OnFrame() override;

private:
    struct Member {
        bool operator==(const Member&) const = default;

        std::string caption;
        std::optional<float> health;
    };

    void AddRow(const Member& member) const;

    std::vector<Member> shown;
};

}  // namespace game
