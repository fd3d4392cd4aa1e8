#pragma once

#include "game/online/panel/SocialAction.h"
#include "game/online/panel/SocialPrompt.h"

namespace game {

/// What can be done about one other player: befriend, invite, mute, block, report.
class PlayerCard final : public Component {
public:
    explicit PlayerCard(SocialPrompt& prompt) : prompt(prompt) {}

    void Show(std::string playerId, std::string playerName);
    void Hide() const { card.SetShown(false); }

    void OnCreate() override;

    /// By the player, and not by `Hide`.
    Event<> Closed;

private:
    bool InMyParty() const;
    std::string Standing() const;
    std::vector<SocialAction> Actions();
    std::vector<SocialAction> Reasons();
    SocialAction FriendAction() const;
    SocialAction BlockAction() const;
    void Fill();
    void Turn(bool toReasons);
    void Close();

    Ref<SocialPrompt> prompt;
    engine::Widget card, nameLine, infoLine, column;
    std::string id, name;
    bool reporting = false;
    /// What the buttons read. They are made anew only when that changes, so that none vanishes under a finger.
    std::vector<std::string> captions;
    Subscriptions listening;
};

}  // namespace game
