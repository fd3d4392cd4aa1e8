#pragma once

#include "game/Prelude.h"
#include "game/online/social/FriendView.h"

namespace game {

/// The player's friends, and those whom they have muted or blocked. What comes of a change is told in the chat.
struct Social {
    /// Once a second while a room is wanted: starts the link to the friends service, and publishes the presence.
    static void Tick();
    static bool FriendsReady();
    static bool FriendsStarting();
    /// Why the start failed. None is tried again until `RetryFriends`.
    static const std::optional<std::string>& FriendsError();
    static void RetryFriends();

    /// By kind, then those who are online, then by name.
    static std::vector<FriendView> List();
    static std::string MapLabel(std::string_view mapKey);

    static bool IsFriend(std::string_view id);
    static bool RequestSent(std::string_view id);
    static bool IsMuted(std::string_view id);
    static bool IsBlocked(std::string_view id);
    /// Nothing that this player says or offers is to be shown.
    static bool IsHidden(std::string_view id) { return IsMuted(id) || IsBlocked(id); }

    /// Asks, or accepts when the other has asked already.
    static void AddFriend(const std::string& id, const std::string& name);
    static void Accept(const std::string& id);
    static void Decline(const std::string& id);
    static void Cancel(const std::string& id);
    static void RemoveFriend(const std::string& id);

    static void SetMuted(const std::string& id, bool on);
    static void SetBlocked(const std::string& id, const std::string& name, bool on);
    static void RememberName(const std::string& id, const std::string& name);

    static inline Event<> Changed;
};

}  // namespace game
