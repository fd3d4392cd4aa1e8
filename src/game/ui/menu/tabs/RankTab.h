#pragma once

#include "game/account/OnlineBoards.h"
#include "game/ui/menu/MenuTab.h"

namespace game {

/// The server's two leaderboards, and the profile of whoever is tapped on one.
class RankTab final : public MenuTab {
public:
    void OnChosen() override;
    void Build(const MenuPage& page) override;
    void OnFrame() override;

private:
    bool Answered() const { return profileQuery.Valid() ? profileQuery.Done() : rankQuery.Done(); }
    void BuildBoard(const MenuPage& page);
    void AddRanking(const MenuPage& page, const Ranking& ranking);
    void AddRankRow(const MenuPage& page, float y, const RankRow& row);
    void BuildProfile(const MenuPage& page);

    std::string_view rankBoard = OnlineBoards::BoardTamer;
    RankQuery rankQuery;
    /// While there is one, it is shown in place of the board.
    ProfileQuery profileQuery;
    bool showsLoading = false;
};

}  // namespace game
