#pragma once

#include "game/online/panel/SocialEntry.h"

namespace game {

struct FriendView;

/// What the three tabs of the social window list at this moment.
struct SocialTabs {
    std::vector<SocialEntry> Here() const;
    std::vector<SocialEntry> Friends() const;
    std::vector<SocialEntry> Party() const;

    /// Where the entries' buttons lead.
    std::function<void(std::string id, std::string name)> showCard;
    std::function<void(std::string question, std::function<void()> onYes)> confirm;

private:
    SocialAction Options(const std::string& id, const std::string& name) const;
    SocialEntry Friend(const FriendView& row) const;
    SocialEntry Relationship(const FriendView& row) const;
};

}  // namespace game
