#pragma once

#include "game/ui/menu/MenuTab.h"

namespace game {

class PartyFieldController;

/// The team and the Monster Box, and moving partners between them.
class BoxTab final : public MenuTab {
public:
    BoxTab();

    void OnChosen() override;
    void Build(const MenuPage& page) override;

private:
    std::string Status() const;
    float AddTeam(const MenuPage& page, float y);
    void AddStored(const MenuPage& page, float y);
    void Store(int slot);
    void TakeOut(const std::string& memberId);
    void Report(const base::Result<>& move, std::string success);

    Ref<PartyFieldController> party;
    /// The stored partner that waits for a place on the team.
    std::string pendingBoxId;
    std::string notice;
    Subscription partyChanged;
};

}  // namespace game
