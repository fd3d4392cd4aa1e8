/*
 * Keeps presences by player and node, and lets the one last seen count. A player's entry goes with
 * their last node, so a player who is found has at least one presence, as `Of` needs to
 * dereference the greatest.
 */
#include "server/friends/Presences.h"

namespace server {

net::Presence Presences::Set(NodeId node, const net::PresenceChanged& change) {
    auto& byNode = players[change.playerId];
    byNode[node] = change.presence;
    // An offline presence for a player not held before leaves `byNode` empty, and the entry just
    // made goes again below.
    if (change.presence.availability == net::Availability::Offline) byNode.erase(node);
    if (!byNode.empty()) return Of(change.playerId);
    players.erase(change.playerId);
    return change.presence;
}

net::Presence Presences::Of(const std::string& playerId) const {
    const auto player = players.find(playerId);
    if (player == players.end()) return {};
    return std::ranges::max_element(player->second, {}, [](const auto& on) { return on.second.lastSeen; })->second;
}

std::vector<net::PresenceChanged> Presences::AllOn(NodeId node) const {
    std::vector<net::PresenceChanged> all;
    for (const auto& [playerId, byNode] : players) {
        if (const auto found = byNode.find(node); found != byNode.end()) all.push_back({playerId, found->second});
    }
    return all;
}

}  // namespace server
