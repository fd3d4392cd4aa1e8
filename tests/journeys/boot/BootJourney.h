#pragma once

#include "core/TirvastInfo.h"
#include "engine/assets/Scenes.h"
#include "game/account/AccountService.h"
#include "game/account/CloudSync.h"
#include "game/account/ServerSync.h"
#include "journeys/FieldJourney.h"

namespace test {

/// A journey that starts as the game does: with the intro, and with nothing but the shipped content.
class BootJourney : public FieldJourney {
protected:
    std::filesystem::path SaveFile() const { return DataFolder() / "tirvast_save.json"; }
    static const std::string& Scene() { return engine::Service<engine::Scenes>().ActiveName(); }

    void UntilScene(std::string_view scene) {
        Until([scene] { return Scene() == scene; }, scene);
    }

    /// Starts on a device that holds `save`, and taps through to the forest.
    void PlaySaved() {
        ASSERT_TRUE(base::WriteFileAtomically(SaveFile(), save.ToJson()));
        Start();
        SignIn(save.playerName);
        Wait(1);
        Settle();
    }

    void OpenSignInBox() {
        ReachTitle();
        Tap("TapArea");
        if (!game::AccountService::TermsAccepted()) Tap("Terms");
    }

    void Retype(std::string_view field, std::string_view text) {
        constexpr int LongestField = 30;
        Tap(field);
        Press(engine::Key::End);
        for (int erased = 0; erased < LongestField; ++erased) Press(engine::Key::Backspace);
        Type(text);
    }
};

}  // namespace test
