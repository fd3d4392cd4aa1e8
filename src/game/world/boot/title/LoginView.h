#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Toggle.h"
#include "game/world/boot/patch/PatchConfig.h"
#include "game/world/boot/title/CredentialBox.h"
#include "net/Protocol.h"

namespace game {

/// The title screen, with its boxes for signing in. It ends once the link to the server is up.
class LoginView final : public Component {
public:
    using Component::Run;
    Routine Run(std::shared_ptr<PatchConfig> patchConfig);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Routine Connect();
    void OnSwitchAccount();
    void RefreshWelcome();
    void ApplyVersion();
    /// The terms of service, or else the privacy policy.
    void Legal(bool terms);
    void Info(const std::string& head, const std::string& body);

    /// The sign-in box: ends with an account signed in and named, or with the box closed.
    Routine LoginFlow();
    Routine SignInWithUsername();
    Routine SignInWithBrowser(net::IdentityProvider provider);
    /// Takes the name that the server holds for the account, or else asks for one.
    Routine NameAccount(std::string_view provider);
    Routine AskName(std::string_view provider);
    /// Complains when they are not.
    bool TermsAccepted();

    Ref<engine::CanvasGroup> group, tapHint;
    Ref<engine::UiRect> logo;
    Ref<engine::Text> welcome, versionText, loginError, nameError, infoTitle, infoBody;
    Ref<engine::Button> tapArea, switchAccount, termsLink, privacyLink;
    Ref<engine::Button> guestButton, googleButton, appleButton, loginClose, nameConfirm, infoClose;
    Ref<Entity> loginBox, nameBox, infoBox;
    Ref<engine::Toggle> termsToggle;
    Ref<engine::InputField> nameInput;
    std::shared_ptr<engine::Sprite> credIcon;

    std::shared_ptr<PatchConfig> config;
    std::optional<CredentialBox> credentials;
    Press tapped, guestPressed, googlePressed, applePressed, nameConfirmed, closePressed;
    Vec2 logoBase{};
    bool serverOnline = false;
    /// From the first server sign-in on, the welcome line tells how that goes.
    bool connecting = false;
    Subscriptions subscriptions;
};

}  // namespace game
