#pragma once

#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/world/boot/parts/Press.h"

namespace game {

/// Signing in and up with a user name and a password. Its button and its box are copies of the title screen's own.
class CredentialBox {
public:
    enum class Outcome { Cancelled, Named, Nameless };

    CredentialBox(Entity& guestButton, Entity& googleButton, std::shared_ptr<engine::Sprite> icon, Entity& nameBox);

    /// Shows the box until it is closed or the services accept what was typed.
    Routine CredFlow(Outcome* outcome);
    bool Shown() const { return credBox->ActiveSelf(); }

    /// Of the button that it adds to the sign-in box.
    Press credPressed;

private:
    void BuildButton(Entity& guestButton, Entity& googleButton, std::shared_ptr<engine::Sprite> icon);
    void BuildBox(Entity& nameBox);
    void ApplyCredTexts();

    /// Complains when they are not.
    bool InputsAreValid(bool signUp);
    Routine Submit(bool signUp, bool* accepted);
    void SetCredBusy(bool busy);
    std::string User() const;

    Ref<Entity> credBox, window;
    Ref<engine::InputField> userInput, passInput;
    Ref<engine::Text> credButtonLabel, credTitle, credHint, credError, credNote, signInLabel, signUpLabel;
    Press signInPressed, signUpPressed, credCancel;
    Subscriptions subscriptions;
};

}  // namespace game
