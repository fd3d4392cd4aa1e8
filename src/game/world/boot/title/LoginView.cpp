/*
 * Runs the title screen from fade-in to fade-out. Run waits for a tap, has LoginFlow sign the
 * player in if no account is known, then has Connect try the server, and repeats this until the
 * server is online. The flags `serverOnline` and `connecting` tell the frame update and the
 * language handler which texts they may show or replace. Signing out is handled by a button
 * callback beside that loop, and the next tap then leads back to LoginFlow.
 */
#include "game/world/boot/title/LoginView.h"

#include "core/boot/NameRules.h"
#include "game/account/CloudSync.h"
#include "game/account/ServerSync.h"
#include "game/state/SaveStore.h"
#include "game/world/SceneLoader.h"
#include "game/world/boot/parts/Fade.h"
#include "game/world/boot/parts/OpenPage.h"
#include "game/world/boot/title/LastName.h"

namespace game {
namespace {

constexpr float FadeInSeconds = .5f, FadeOutSeconds = .4f;
constexpr float OnlineNoticeSeconds = .8f;

// Swings 8 units up and down, one full swing in about 4.8 seconds (2π / 1.3).
float LogoBob(float seconds) {
    return std::sin(1.3f * seconds) * 8.f;
}

// Stays between .45 and 1, so the hint never vanishes while it pulses. The absolute value makes it
// peak about every 1.4 seconds (π / 2.2).
float HintPulse(float seconds) {
    return std::abs(std::sin(2.2f * seconds)) * .55f + .45f;
}

/// Its progress is on the server, and must not be taken for the next player's.
void ForgetLinkedAccount() {
    CloudSync::SignOutAccount();
    // The copy has to come before the delete, which leaves nothing to copy.
    std::ignore = SaveStore::CopyAside(".bak-signout-");
    SaveStore::Delete();
    LastName::Forget();
}

}  // namespace

TIRVAST_COMPONENT(LoginView);

void LoginView::Describe(Fields& fields) {
    fields.Required("group", group);
    fields.Required("logo", logo);
    fields.Required("tapArea", tapArea);
    fields.Required("tapHint", tapHint);
    fields.Required("welcome", welcome);
    fields.Required("versionText", versionText);
    fields.Required("switchAccount", switchAccount);
    fields.Required("termsLink", termsLink);
    fields.Required("privacyLink", privacyLink);
    fields.Required("loginBox", loginBox);
    fields.Required("guestButton", guestButton);
    fields.Required("googleButton", googleButton);
    fields.Required("appleButton", appleButton);
    fields.Required("credIcon", credIcon);
    fields.Required("termsToggle", termsToggle);
    fields.Required("loginError", loginError);
    fields.Required("loginClose", loginClose);
    fields.Required("nameBox", nameBox);
    fields.Required("nameInput", nameInput);
    fields.Required("nameConfirm", nameConfirm);
    fields.Required("nameError", nameError);
    fields.Required("infoBox", infoBox);
    fields.Required("infoTitle", infoTitle);
    fields.Required("infoBody", infoBody);
    fields.Required("infoClose", infoClose);
}

void LoginView::OnCreate() {
    tapped.Watch(*tapArea);
    guestPressed.Watch(*guestButton);
    googlePressed.Watch(*googleButton);
    applePressed.Watch(*appleButton);
    closePressed.Watch(*loginClose);
    nameConfirmed.Watch(*nameConfirm);
    // Submitting the text field counts as pressing the confirm button.
    nameConfirmed.Watch(nameInput->Submitted);
    subscriptions += switchAccount->Clicked.Subscribe([this] { OnSwitchAccount(); });
    subscriptions += termsLink->Clicked.Subscribe([this] { Legal(true); });
    subscriptions += privacyLink->Clicked.Subscribe([this] { Legal(false); });
    subscriptions += infoClose->Clicked.Subscribe([this] { infoBox->SetActive(false); });
    subscriptions += termsToggle->Changed.Subscribe([this](bool on) {
        AccountService::AcceptTerms(on);
        loginError->SetText("");
    });
    subscriptions += Loc::Changed.Subscribe([this] {
        ApplyVersion();
        // Once connecting has begun, the welcome line holds progress or a failure message, which a
        // greeting would overwrite.
        if (!connecting) RefreshWelcome();
    });

    nameInput->limit = core::NameRules::MaxLength;
    // Taken once, before the first frame moves the logo. OnFrame adds the bob to this base and not
    // to the current position, so the logo can't drift.
    logoBase = logo->Position();
    // Must come before the close button is hidden below, as the credential box copies the name box
    // with that button in it.
    credentials.emplace(guestButton->Owner(), googleButton->Owner(), credIcon, *nameBox);
    // The name box has no way back: its button is only there for the credential box to copy.
    nameBox->Child("Window/Close")->SetActive(false);
}

void LoginView::OnFrame() {
    const auto seconds = static_cast<float>(Time::Real());
    logo->SetPosition(logoBase + Vec2(0.f, LogoBob(seconds)));
    const bool asking = loginBox->ActiveSelf() || nameBox->ActiveSelf() || credentials->Shown();
    // The hint invites a tap, so it is hidden while a box waits for an answer and once there is
    // nothing left to tap for.
    tapHint->alpha = asking || serverOnline ? 0.f : HintPulse(seconds);
}

Routine LoginView::Run(std::shared_ptr<PatchConfig> patchConfig) {
    config = std::move(patchConfig);
    Owner().SetActive(true);
    ApplyVersion();
    termsToggle->SetOn(AccountService::TermsAccepted());
    RefreshWelcome();
    co_await Fade(group, 0.f, 1.f, FadeInSeconds);
    SceneLoader::PrefetchAfterTitle();

    // One tap can both sign in and connect, because the account is checked again after LoginFlow.
    // If the player closes the box instead, Connect is skipped and the loop waits for the next
    // tap. A failed connection also ends up there.
    while (!serverOnline) {
        co_await NextOf(tapped);
        if (!AccountService::IsLoggedIn()) co_await LoginFlow();
        if (AccountService::IsLoggedIn()) co_await Connect();
    }
    co_await RealSeconds(OnlineNoticeSeconds);
    co_await Fade(group, 1.f, 0.f, FadeOutSeconds);
    Owner().SetActive(false);
}

Routine LoginView::Connect() {
    // Stays set after a failure, so that changing the language doesn't replace the message with a
    // greeting.
    connecting = true;
    // A sign-out now would be undone by the answer that is on its way.
    switchAccount->interactable = false;
    welcome->SetText(Loc::T("กำลังเชื่อมต่อคลาวด์...", "Connecting to the cloud..."));
    co_await ServerSync::Login([this](const std::string& progress) { welcome->SetText(progress); });

    serverOnline = ServerSync::Active;
    // The switch button stays disabled on success, since the title screen is about to close.
    if (serverOnline) co_return ApplyVersion();
    switchAccount->interactable = true;
    welcome->SetText(Loc::T("ต้องออนไลน์เพื่อเล่น · แตะหน้าจอเพื่อลองเชื่อมต่อใหม่",
                            "You must be online to play · Tap the screen to reconnect"));
}

void LoginView::OnSwitchAccount() {
    // Asked before Logout, as the answer is needed afterwards to choose the text. A guest's save
    // is left on the device, while a linked account's local data is removed.
    const bool guest = AccountService::IsGuest();
    if (!guest) ForgetLinkedAccount();
    AccountService::Logout();
    RefreshWelcome();

    const std::string whereProgressIs =
        guest ? Loc::T("บัญชี Guest เก็บความคืบหน้าไว้ในเครื่องนี้ เข้าแบบ Guest อีกครั้งเพื่อเล่นต่อได้",
                       "Guest progress is kept on this device. Sign in as Guest again to continue.")
              : Loc::T("ความคืบหน้าของบัญชีนี้อยู่บนเซิร์ฟเวอร์ เข้าด้วยบัญชีเดิมอีกครั้งเพื่อเล่นต่อได้",
                       "This account's progress is on the server. Sign in with it again to continue.");
    Info(Loc::T("ออกจากระบบแล้ว", "Signed out"),
         Loc::T("แตะหน้าจอเพื่อเข้าสู่ระบบใหม่\n", "Tap the screen to sign in again.\n") + whereProgressIs);
}

void LoginView::RefreshWelcome() {
    const bool known = AccountService::IsLoggedIn();
    const std::string greeting = known ? Loc::T("ยินดีต้อนรับกลับ, ", "Welcome back, ") + AccountService::PlayerName() : "";
    // A kick notice takes the place of the greeting, even when an account is known. With neither,
    // the line is empty.
    welcome->SetText(ServerSync::KickNotice.empty() ? greeting : ServerSync::KickNotice);
    switchAccount->Owner().SetActive(known);
}

void LoginView::ApplyVersion() {
    // The text depends on `serverOnline`, so Connect calls this again after setting it.
    versionText->SetText(fmt::format("v{}  ·  {} ({})", engine::Application::Version(),
                                     Loc::T("เซิร์ฟเวอร์: ทีร์วาสต์-1", "Server: Tirvast-1"),
                                     serverOnline ? Loc::T("ออนไลน์", "online") : Loc::T("ออฟไลน์", "offline")));
}

void LoginView::Legal(bool terms) {
    // The config is null until Run has stored it. That case and an empty link both end in the info
    // box below.
    const std::string url = !config ? "" : terms ? config->termsUrl : config->privacyUrl;
    if (!url.empty()) {
        OpenPage(PatchConfig::OnSite(url));
        return;
    }
    Info(terms ? Loc::T("ข้อตกลงการใช้งาน", "Terms of Service") : Loc::T("นโยบายความเป็นส่วนตัว", "Privacy Policy"),
         Loc::T("ยังไม่ได้ใส่เนื้อหา\nใส่ลิงก์หน้าเว็บของเอกสารนี้ได้ที่ PatchConfig (termsUrl / privacyUrl)",
                "No content yet.\nSet this document's web link in PatchConfig (termsUrl / privacyUrl)."));
}

// One box serves all notices, so a new one replaces the text of the one before.
void LoginView::Info(const std::string& head, const std::string& body) {
    infoTitle->SetText(head);
    infoBody->SetText(body);
    infoBox->MoveToLastSibling();
    infoBox->SetActive(true);
}

}  // namespace game
