/*
 * Joins the social widgets on the HUD and decides when they are brought up to date. Everything
 * shown is read again in Refresh, which OnFrame starts once a second, or sooner when a change or
 * Open sets nextRefresh to zero. The window and the player card take turns: a row's button hides
 * the window and shows the card, and closing the card opens the window again at the same tab.
 * Questions go to one prompt, which also serves invitations from outside through AskPartyInvite.
 */
#include "game/online/panel/SocialPanel.h"

#include "engine/input/Input.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/kit/Tabs.h"
#include "game/online/panel/OnlineHud.h"
#include "game/online/panel/SocialTabs.h"
#include "game/online/social/Social.h"
#include "game/online/social/SocialParty.h"

namespace game {
namespace {

using engine::Anchor, engine::Widget;

constexpr double RefreshSeconds = 1;
constexpr float ButtonDrop = 468.f;
/// Over the talk prompts and the chat, and under the menus.
constexpr int SortingOrder = 320;

std::vector<std::string> TabCaptions() {
    return {Loc::T("คนในแมพ", "In this map"), Loc::T("เพื่อน", "Friends"), Loc::T("ปาร์ตี้", "Party")};
}

std::string ButtonCaption() {
    const auto requests = std::ranges::count(Social::List(), FriendView::Kind::Incoming, &FriendView::Type);
    // In a party with a count of 3 and two incoming requests this reads "Party (3)  (2)", the last
    // number in colour. Requests you sent don't count.
    return OnlineHud::WithCount(SocialParty::InParty()
                                    ? fmt::format("{} ({})", Loc::T("ปาร์ตี้", "Party"), SocialParty::Count())
                                    : Loc::T("เพื่อน · ปาร์ตี้", "Friends · Party"),
                                static_cast<int>(requests));
}

}  // namespace

void SocialPanel::EnsureInHud() {
    if (instance) return;
    // Without a HUD the instance stays empty, so a later call tries again.
    if (const Widget root = OnlineHud::AddLayer("SocialPanel")) instance = root.Owner().Add<SocialPanel>();
}

void SocialPanel::AskPartyInvite(const std::string& from, SocialPrompt::Answer answer) {
    instance ? instance->prompt->AskInvite(from, std::move(answer)) : answer(false);
}

void SocialPanel::OnCreate() {
    const Widget root(Owner());
    button = OnlineHud::AddPill(root, "SocialButton", ButtonDrop, "Hud/friends",
                                [this] { Open(SocialParty::InParty() ? Party : Here); });
    partyBar = root.AddArea("PartyBar").Owner().Add<PartyBar>();

    const Widget layer = root.AddCanvas(SortingOrder);
    BuildWindow(layer);
    // Added before the prompt's area, so that the prompt draws over the card. The components are
    // made the other way round, because the card needs the prompt.
    const Widget cardLayer = layer.AddArea("Card");
    prompt = layer.AddArea("Asking").Owner().Add<SocialPrompt>();
    card = cardLayer.Owner().Add<PlayerCard>(*prompt);
    card->Closed.Listen([this] { Open(tabs->Chosen()); });

    for (Event<>* change : {&Social::Changed, &SocialParty::Changed, &Loc::Changed})
        listening += change->Subscribe([this] { nextRefresh = 0; });
}

void SocialPanel::OnFrame() {
    if (engine::Input::Pressed(engine::Key::Escape)) {
        window.SetShown(false);
        // Hide and not a close by the player, which would raise Closed and bring the window back.
        // The prompt stays up.
        card->Hide();
    }
    if (Time::Real() >= nextRefresh) Refresh();
}

void SocialPanel::BuildWindow(const Widget& layer) {
    window = Skin::AddWindow(layer, "SocialWindow", {940, 680});
    window.AddPicture("Icon", {Anchor::TopLeft, {42, -30}, {58, 58}}, Skin::Art("Hud/friends"));
    title = window.AddLabel("Title", {Anchor::TopLeft, {112, -28}, {600, 60}}, "",
                            {.size = 40, .color = Skin::Gold, .align = engine::Align::Left});
    Skin::AddClose(window, {Anchor::TopRight, {-28, -26}, {68, 68}}, [this] { window.SetShown(false); });
    tabs = window.AddTabs("Tabs", {Anchor::TopLeft, {36, -102}, {868, 64}}, TabCaptions(),
                          [this](int tab) { Open(tab); }, {.size = 28});
    list = Skin::AddScroll(window, "View", engine::Inset({36, 36, 36, 178})).Owner().Add<SocialList>();
    window.SetShown(false);
}

void SocialPanel::Open(int tab) {
    Skin::Choose(*tabs, tab);
    card->Hide();
    window.SetShown(true);
    nextRefresh = 0;
}

void SocialPanel::Refresh() {
    // Set before the work, so that a change raised meanwhile can still set it to zero and isn't
    // overwritten.
    nextRefresh = Time::Real() + RefreshSeconds;
    button.Caption().SetText(ButtonCaption());
    partyBar->Refresh();
    // The pill and the party bar are refreshed even with the window closed; the list waits until
    // it is shown, and Open asks for a refresh then.
    if (window.Shown()) RefreshWindow();
}

void SocialPanel::RefreshWindow() {
    // Lives for this call alone, while the buttons last longer. Their clicks hold copies of these
    // two functions through std::bind_front.
    const SocialTabs contents{
        .showCard =
            [this](std::string id, std::string name) {
                window.SetShown(false);
                card->Show(std::move(id), std::move(name));
            },
        .confirm = [this](const std::string& question,
                          std::function<void()> onYes) { prompt->Confirm(question, std::move(onYes)); }};
    // In the order of Tab and of TabCaptions, since the chosen tab indexes all of them.
    constexpr std::array Listings{&SocialTabs::Here, &SocialTabs::Friends, &SocialTabs::Party};

    const std::vector<std::string> captions = TabCaptions();
    tabs->SetCaptions(captions);
    Skin::Choose(*tabs, tabs->Chosen());
    title.Caption().SetText(captions[tabs->Chosen()]);
    list->Show(std::invoke(Listings[tabs->Chosen()], contents));
}

}  // namespace game
