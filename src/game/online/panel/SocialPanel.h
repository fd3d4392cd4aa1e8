#pragma once

#include "game/online/panel/PartyBar.h"
#include "game/online/panel/PlayerCard.h"
#include "game/online/panel/SocialList.h"

namespace game {

/// Friends and party on the HUD: the button, the window that it opens, and the card, prompt and bar that go with them.
class SocialPanel final : public Component {
public:
    static void EnsureInHud();
    /// `answer` is called exactly once; with no at once where there is no HUD to ask on.
    static void AskPartyInvite(const std::string& from, SocialPrompt::Answer answer);

    void OnCreate() override;
    void OnFrame() override;

private:
    enum Tab { Here, Friends, Party };

    void BuildWindow(const engine::Widget& layer);
    void Open(int tab);
    void Refresh();
    void RefreshWindow();

    static inline Ref<SocialPanel> instance;

    engine::Widget button, window, title;
    engine::WidgetOf<engine::Tabs> tabs;
    Ref<SocialList> list;
    Ref<PlayerCard> card;
    Ref<SocialPrompt> prompt;
    Ref<PartyBar> partyBar;
    double nextRefresh = 0;
    Subscriptions listening;
};

}  // namespace game
