/*
 * Holds the sign-in half of the title screen. LoginFlow watches the buttons of the sign-in box and
 * hands each press to the matching routine, once the terms are accepted. The routes by username,
 * browser and guest all end by giving the account a name, taken from the server or typed by the
 * player. That is what ends the loop, which runs until AccountService reports a login or the box
 * is closed.
 */
#include "game/world/boot/title/LoginView.h"

#include "base/Names.h"
#include "game/account/AuthConfig.h"
#include "game/account/CloudSync.h"
#include "game/account/IdTokenProvider.h"
#include "game/account/ServerSync.h"
#include "game/world/boot/parts/Shake.h"
#include "game/world/boot/title/LastName.h"

namespace game {

using net::IdentityProvider;

Routine LoginView::LoginFlow() {
    loginBox->SetActive(true);
    loginError->SetText("");
    Press& credPressed = credentials->credPressed;
    // Drops presses left from earlier. The close press that ended the last visit, for one, would
    // end this one at once.
    for (Press* press : {&closePressed, &credPressed, &googlePressed, &applePressed, &guestPressed}) press->Take();

    while (!AccountService::IsLoggedIn() && !closePressed) {
        // Both are taken before branching, so neither lingers for a later pass. If both were
        // pressed, Google wins.
        const bool google = googlePressed.Take(), apple = applePressed.Take();
        if (credPressed.Take()) {
            if (TermsAccepted()) co_await SignInWithUsername();
        } else if (google || apple) {
            if (TermsAccepted())
                co_await SignInWithBrowser(google ? IdentityProvider::Google : IdentityProvider::Apple);
        } else if (guestPressed.Take()) {
            if (TermsAccepted()) co_await NameAccount(AccountService::Guest);
        } else {
            co_await NextFrame();
        }
    }
    loginBox->SetActive(false);
    if (AccountService::IsLoggedIn()) RefreshWelcome();
}

Routine LoginView::SignInWithUsername() {
    loginBox->SetActive(false);
    CredentialBox::Outcome outcome{};
    co_await credentials->CredFlow(&outcome);
    // Named needs nothing more, as CredFlow has adopted the name already. Only a cancelled box
    // brings the sign-in box back.
    if (outcome == CredentialBox::Outcome::Nameless) co_await AskName(AccountService::UsernameId);
    if (outcome != CredentialBox::Outcome::Cancelled) co_return;
    loginBox->SetActive(true);
    loginError->SetText("");
}

Routine LoginView::SignInWithBrowser(IdentityProvider provider) {
    const std::string name(base::EnumName(provider));
    if (!AuthConfig::Configured(provider)) {
        co_return loginError->SetText(name +
                                      Loc::T(" ยังไม่ได้ตั้งค่า (ใส่ค่าใน AuthConfig)", " is not set up (fill in AuthConfig)"));
    }
    loginError->SetText(
        Loc::T("ล็อกอิน " + name + " ในเบราว์เซอร์ที่เปิดขึ้นมา แล้วกลับมาที่เกม (กด X เพื่อยกเลิก)",
               "Sign in with " + name + " in the browser that opened, then come back to the game (X to cancel)"));
    const auto request = IdTokenProvider::RequestAsync(provider);
    for (; !request.Done(); co_await NextFrame()) {
        // Taking the press keeps it from LoginFlow, so X cancels the browser sign-in without
        // closing the box too. The loop still waits for the request to finish.
        if (closePressed.Take()) IdTokenProvider::Cancel();
    }
    const IdTokenProvider::Result& answer = *request.Outcome();
    // A cancelled request just clears the line, and other failures show their error.
    if (answer.Token.empty()) co_return loginError->SetText(answer.Cancelled ? "" : answer.Error);

    loginError->SetText(Loc::T("กำลังเชื่อมบัญชี...", "Linking account..."));
    const ConnectResult connected = *co_await CloudSync::ConnectAsync(provider, answer.Token);
    if (connected.Outcome == ConnectOutcome::Failed)
        co_return loginError->SetText(Loc::T("เชื่อมบัญชีไม่สำเร็จ: ", "Couldn't link account: ") + connected.Error);
    // Only a notice: naming goes on below, as for an account that was newly linked.
    if (connected.Outcome == ConnectOutcome::Switched) {
        Info(Loc::T("พบบัญชีเดิม", "Existing account found"),
             Loc::T("บัญชีนี้มีตัวละครอยู่แล้ว เกมจะใช้เซฟของบัญชีนั้น (เซฟเดิมในเครื่องสำรองไว้ให้)",
                    "This account already has a character. The game will use that account's save "
                    "(your old save on this device is backed up)."));
    }
    co_await NameAccount(net::ProviderKey(provider));
}

Routine LoginView::NameAccount(std::string_view provider) {
    loginError->SetText(Loc::T("กำลังโหลดข้อมูลบัญชี...", "Loading your account..."));
    std::string name;
    co_await ServerSync::FetchServerName([&name](const std::string& held) { name = held; });
    loginError->SetText("");
    if (name.empty()) co_return co_await AskName(provider);

    // LoginGuest returns a complaint or nothing. For Google it isn't called, and the name is
    // adopted. For a guest it is tried first, and the name is adopted only if it complains, so a
    // name held by the server is never asked for again.
    const bool takenAsGuest = provider == AccountService::Guest && !AccountService::LoginGuest(name);
    if (!takenAsGuest) AccountService::AdoptLinked(name, provider);
}

Routine LoginView::AskName(std::string_view provider) {
    loginBox->SetActive(false);
    nameBox->SetActive(true);
    nameError->SetText("");
    nameInput->SetText(LastName::Get());
    while (true) {
        nameInput->Focus();
        co_await NextOf(nameConfirmed);
        const std::string& name = nameInput->GetText();
        // These calls both check the name and sign in, so no complaint means that the player is
        // logged in. There is no way out of the loop without a valid name.
        const auto complaint = provider == AccountService::Guest ? AccountService::LoginGuest(name)
                                                                 : AccountService::LoginLinked(name, provider);
        if (!complaint) break;
        nameError->SetText(*complaint);
        Shake::Start(nameInput->Owner());
    }
    // Stores AccountService's player name and not the typed text, so it must follow the login.
    LastName::Remember();
    nameBox->SetActive(false);
}

bool LoginView::TermsAccepted() {
    if (termsToggle->IsOn()) return true;
    loginError->SetText(Loc::T("กรุณายอมรับข้อตกลงการใช้งานก่อน", "Please accept the Terms of Service first"));
    Shake::Start(termsToggle->Owner());
    return false;
}

}  // namespace game
