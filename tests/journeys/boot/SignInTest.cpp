/*
 * Follows a player's identity through guest, user name and browser sign-ins, some by tapping
 * through the title and others by calling the cloud functions directly. Level 4 in a save, a
 * player id or a sum of gold marks whose progress it is, and must turn up again after sign-outs,
 * restarts and switches. Tokens come from a local issuer that the game's own server is told to
 * accept, so the server options must be set before the game starts. Several tests stop the server
 * part of the way through to see which state survives.
 */
#include "base/MainThread.h"
#include "game/account/IdTokenProvider.h"
#include "journeys/boot/BootJourney.h"
#include "net/Url.h"
#include "support/Await.h"
#include "support/server/HttpPlayer.h"
#include "support/server/LocalIssuer.h"

namespace test {
namespace {

using game::AccountService, game::CloudSync, game::ServerSync;
using testing::HasSubstr;

class SigningIn : public BootJourney {
protected:
    // The link folder lies inside the runtime folder that UseTheBrowser passes on as
    // XDG_RUNTIME_DIR. Both must name the same place, or a link handed to the desktop's script
    // wouldn't reach the game.
    SigningIn() {
        options.ownServer.providers = issuer.Providers();
        options.linkFolder = runtime / "tirvast/links";
    }

    // Ends on the title with nobody signed in and the notice closed, ready for the next sign-in.
    void SwitchAccount() {
        ReachTitle();
        Tap("Switch account");
        Until("Signed out");
        Look("signed-out");
        Tap("OK");
    }

    void Submit(std::string_view button, std::string_view user, std::string_view password) {
        Retype("UserInput", user);
        Retype("PassInput", password);
        Tap(button);
    }

    /// The page that the game opened last goes to Chromium, and its link to the desktop's handler.
    void UseTheBrowser() const {
        // The single quotes keep the shell from splitting the address at its & signs. The script
        // runs only if the browser step succeeded, and the link it printed is passed on as one
        // argument.
        const std::string command = fmt::format(
            R"(link=$(node '{0}/tests/journeys/boot/browse.cjs' '{1}') && XDG_RUNTIME_DIR='{2}' '{0}/scripts/open-link' "$link")",
            SourceFolder().string(), OpenedUrls().back(), runtime.Path().string());
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // The random value the game put in the address of the sign-in page. A link has to bring it
    // back to count as the answer to that page.
    std::string LastState() const { return net::ParseQuery(OpenedUrls().back())["s"]; }

    LocalIssuer issuer{[] { return DrivenClock::FirstMorning; }};
    TemporaryFolder runtime;
};

TEST_F(SigningIn, AUserNameKeepsAGuestsProgressThroughASwitchOfAccount) {
    save.tamer.level = 4;
    PlaySaved();
    Restart();
    SwitchAccount();
    OpenSignInBox();
    Tap("Username / password");
    // Nobody is registered under this name yet. The warning about losing the guest must appear
    // before anything is lost.
    Submit("SignIn", "mali", "anything");
    Until("The Guest Tamer on this device will be lost");
    Look("credentials");
    Submit("SignUp", " mali ", "weak");
    Until("Password must be");
    // The blanks around the name are dropped, as the later sign-in with plain "mali" shows. Level
    // 4 proves that the guest's progress went along to the new account.
    Submit("SignUp", " mali ", "Blossom-42");
    Until("Level 4");

    Restart();
    SwitchAccount();
    // With no save left on the device, the Level 4 further down can only come from the server.
    EXPECT_FALSE(exists(SaveFile()));
    OpenSignInBox();
    Tap("Username / password");
    ExpectTrouble("Username sign-in failed");
    Submit("SignIn", "mali", "Blossom-43");
    Until("Wrong username or password");
    Submit("SignIn", "mali", "Blossom-42");
    Until("Level 4");
    // This is the player's own name from the save, not the lower-case user name.
    EXPECT_EQ(AccountService::PlayerName(), "Mali");
}

TEST_F(SigningIn, ChromiumLinksGoogleToTheGuestAndLaterLeadsBackToThatAccount) {
    save.tamer.level = 4;
    PlaySaved();
    const std::string playerId = CloudSync::PlayerId();
    // The first round links Google to the guest. The second finds that account already there and
    // must lead back to it, so the player id is the same after both.
    for (const char* notice : {"Level 4", "Existing account found"}) {
        Restart();
        SwitchAccount();
        OpenSignInBox();
        Tap("Sign in with Google");
        // Waits until the page has been opened, because UseTheBrowser takes the last address in
        // the list.
        Until("in the browser that opened");
        UseTheBrowser();
        Until(notice);
        Until("Level 4");
        EXPECT_EQ(CloudSync::PlayerId(), playerId);
        EXPECT_EQ(AccountService::Provider(), "google");
    }
}

TEST_F(SigningIn, TheBrowserMayBeCancelledOrTimeOutAndOnlyItsOwnLinkCounts) {
    Start();
    OpenSignInBox();
    Tap("Apple");
    EXPECT_THAT(OpenedUrls().back(),
                testing::MatchesRegex(".*/app-login\\.html\\?p=apple&ret=tirvast%3A%2F%2Fauth&s=[0-9a-f]{32}&lang=en"));
    Look("browser");
    // Kept past the cancellation, to be tried on the next attempt, which has a value of its own.
    const std::string cancelled = LastState();
    Tap("Close");
    EXPECT_FALSE(Sees("in the browser"));

    Tap("Apple");
    // One link carries the cancelled attempt's value and the next carries none. Both hold a token
    // from the right issuer, so the value alone must rule them out, and the wait goes on to its
    // last second.
    FollowLink("tirvast://auth?s=" + cancelled + "&token=" + issuer.TokenFor("stranger"));
    FollowLink("tirvast://auth?token=" + issuer.TokenFor("stranger"));
    Wait(game::IdTokenProvider::TimeoutSeconds - 1);
    EXPECT_TRUE(Sees("in the browser"));
    Until("Timed out");

    Tap("Apple");
    ExpectTrouble("Account link failed");
    // Scheme and host count regardless of case, and the value is the current one. The link is
    // therefore taken up and fails on its token, with another message than the time-out.
    FollowLink("TIRVAST://AUTH?s=" + LastState() + "&token=forged");
    Until("Couldn't link account");

    core::Loc::Set(core::Language::Thai);
    Tap("Apple");
    EXPECT_TRUE(OpenedUrls().back().ends_with("&lang=th"));
}

TEST_F(SigningIn, ASwitchThatFailsHalfWayLeavesTheGuestTheirAccount) {
    StartIn("Empty");
    const std::string token = issuer.TokenFor("someone");
    ASSERT_EQ(Await(CloudSync::ConnectAsync(net::IdentityProvider::Google, token))->Outcome,
              game::ConnectOutcome::Linked);
    CloudSync::SignOutAccount();
    // After the sign-out this brings a new guest, whose id must outlast the failed switch below.
    ASSERT_TRUE(Await(CloudSync::InitAsync()));
    const std::string guest = CloudSync::PlayerId();

    const auto switching = CloudSync::ConnectAsync(net::IdentityProvider::Google, token);
    // Lets the work handed off the main thread get done, so that the server goes away in the
    // middle of the switch and not before it.
    ASSERT_TRUE(base::MainThread::WaitForOffloaded(std::chrono::minutes(1)));
    Server().Stop();
    EXPECT_EQ(Await(switching)->Outcome, game::ConnectOutcome::Failed);
    Server().Restart();
    ASSERT_TRUE(Await(CloudSync::InitAsync()));
    EXPECT_EQ(CloudSync::PlayerId(), guest);
}

TEST_F(SigningIn, EachRefusalOfAUserNameIsToldApart) {
    using enum game::CredOutcome;
    StartIn("Empty");
    for (const char* trouble : {"Adding username failed", "Username sign-in failed"}) ExpectTrouble(trouble);
    // Awaits a task and keeps just its outcome, so that each refusal below fits on one line.
    const auto outcome = [](const base::Task<game::CredResult>& task) { return Await(task).value().Outcome; };
    EXPECT_EQ(Await(CloudSync::ConnectAsync(net::IdentityProvider::Google, "")).value().Error, "No token");
    EXPECT_FALSE(Await(CloudSync::UploadAsync(""))) << "an empty text never replaces the cloud's save";

    ASSERT_EQ(outcome(CloudSync::AddUsernamePasswordAsync("mali", "Blossom-42")), Ok);
    // The account already has a name, so a second one is refused although "dao" is free.
    EXPECT_EQ(outcome(CloudSync::AddUsernamePasswordAsync("dao", "Blossom-42")), HasUsername);
    // Signing out first makes the next attempts come from somebody without a name. Otherwise they
    // would be refused for having one.
    CloudSync::SignOutAccount();
    EXPECT_EQ(outcome(CloudSync::AddUsernamePasswordAsync("mali", "Blossom-42")), Taken);
    EXPECT_EQ(outcome(CloudSync::AddUsernamePasswordAsync("no spaces!", "Blossom-42")), Wrong);
    // A wrong password and an unknown name get the same outcome.
    EXPECT_EQ(outcome(CloudSync::SignInUsernameAsync("mali", "Blossom-43")), Wrong);
    EXPECT_EQ(outcome(CloudSync::SignInUsernameAsync("dao", "Blossom-42")), Wrong) << "nothing was added for dao";
    EXPECT_EQ(CloudSync::PlayerId(), "") << "a failed sign-in leaves nobody signed in";
}

TEST_F(SigningIn, ASecondDeviceSendsTheFirstBackToTheTitle) {
    PlaySaved();
    HttpPlayer second(Server().Url());
    second.token = CloudSync::Accounts().Token();
    // Loading with the same account from a second client takes it over, so the game's next calls
    // are refused.
    second.Call("load");

    // Each refusal asks again, as a screen may.
    int refusals = 0;
    for (int asked = 0; asked < 3; ++asked) {
        // Three claims are refused, and each refusal sends one more claim that is refused in turn.
        // Only the inner ones count, which gives 3 if every callback runs exactly once.
        ServerSync::ClaimQuest("n01", [&](bool) { ServerSync::ClaimQuest("n02", [&](bool ok) { refusals += !ok; }); });
    }
    ExpectTrouble("signed in on another device");
    UntilToast("This account signed in on another device");
    EXPECT_EQ(refusals, 3);
    UntilScene(core::TirvastInfo::BootScene);
    Until("Tap the screen to play here instead");
    EXPECT_EQ(std::ranges::count(engine::World::Current().SceneRoots(), "~LanguageCorner", &engine::Entity::name), 1)
        << "the title's language bar is built once again";
    // Signing in here takes the account back from the second device.
    SignIn();
    EXPECT_TRUE(ServerSync::Active);
}

TEST_F(SigningIn, WithoutTheServerEachTapTriesAgainAndASignOutBringsTheBoxBack) {
    PlaySaved();
    Restart();
    ReachTitle();
    EXPECT_TRUE(Sees("Server: Tirvast-1 (offline)")) << "a stored account is not yet signed in to the server";
    Server().Stop();
    ExpectTrouble("Cloud sign-in failed");
    Tap("TapArea");
    Until("You must be online to play");
    EXPECT_TRUE(Sees("Server: Tirvast-1 (offline)"));
    SwitchAccount();
    Server().Restart();
    Tap("TapArea");
    Tap("Play as Guest");
    Until("Online · Save kept on the server");
    Until("Server: Tirvast-1 (online)");
    Tap("Switch account");
    Until("Your character");
    EXPECT_EQ(AccountService::PlayerName(), "Mali");
}

TEST_F(SigningIn, ARecordThatCannotBeKeptOnTheDeviceIsNotTakenForNoCharacter) {
    PlaySaved();
    Quit();
    std::filesystem::remove(SaveFile());
    // A folder that isn't empty now has the save's name, so the file can be neither read nor
    // replaced. The game must report a failed sign-in and not offer to create a character.
    std::filesystem::create_directories(SaveFile() / "in the way");
    ExpectTrouble("Could not read save");
    ExpectTrouble("Save failed");
    Start();
    ReachTitle();
    Tap("TapArea");
    Until("You must be online to play");

    // With the obstacle gone, the next tap is enough and no restart is needed.
    std::filesystem::remove_all(SaveFile());
    Tap("TapArea");
    Until("Your character");
}

TEST_F(SigningIn, ACloudSaveIsImportedOnlyWhenItIsOneRecord) {
    save.tamer.level = 4;
    for (const auto& [cloud, page] :
         {std::pair(save.ToJson() + R"(,"more":1)", "Create your character"), std::pair(save.ToJson(), "Level 4")}) {
        Restart();
        game::AccountService::LoginGuest("Mali");
        ASSERT_TRUE(Await(CloudSync::UploadAsync(cloud)));
        ReachTitle();
        Tap("TapArea");
        Until(page);
    }
}

TEST_F(SigningIn, OnlyALocalSaveThatDiffersFromTheServersRecordIsSetAsideBeforeTheRecordReplacesIt) {
    // Maps each set-aside copy's file name to its content, so that two states of the folder can be
    // compared as a whole.
    const auto setAside = [&] {
        std::map<std::string, std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            if (entry.path().filename().string().starts_with("tirvast_save.json.bak-server-"))
                copies[entry.path().filename().string()] = base::ReadFile(entry.path()).value();
        }
        return copies;
    };
    PlaySaved();
    Quit();
    const auto before = setAside();
    const std::string servers = base::ReadFile(SaveFile()).value();
    Start();
    SignIn();
    Quit();
    EXPECT_EQ(setAside(), before) << "the same record";

    core::SaveData richer = core::SaveData::FromJson(servers).value();
    const int gold = richer.purse.gold;
    richer.purse.gold += 500;
    // The local save now has 500 gold more than the server's. With 100 on the server, 600 would be
    // set aside and 100 played on with.
    ASSERT_TRUE(base::WriteFileAtomically(SaveFile(), richer.ToJson()));
    Start();
    SignIn();
    EXPECT_EQ(Record().purse.gold, gold);
    auto after = setAside();
    // Drops the copies that were there before with the same content. A copy that was overwritten
    // under its old name still counts as new.
    std::erase_if(
        after, [&](const auto& copy) { return before.contains(copy.first) && before.at(copy.first) == copy.second; });
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(core::SaveData::FromJson(after.begin()->second)->purse.gold, gold + 500);
}

}  // namespace
}  // namespace test
