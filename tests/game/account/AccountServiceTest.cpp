/*
 * Exercises guest, linked and adopted logins, and checks the account state, the stored preferences
 * and the number of change notices. A counter fed by the change event runs through each test.
 * Logins that take a name trim it, check it and return an error or nothing, while adopting takes a
 * name as it is given.
 */
#include "game/account/AccountService.h"

#include <regex>

#include "engine/ContentTest.h"
#include "engine/platform/Preferences.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;

class AccountServiceTest : public test::ContentTest {
protected:
    int changes = 0;
    // Members are destroyed in reverse order, so the subscription goes before the counter its
    // callback writes to.
    Subscription heard = AccountService::Changed.Subscribe([this] { ++changes; });

    static std::string Stored(std::string_view key) { return Preferences::GetString(key); }
};

TEST_F(AccountServiceTest, AGuestKeepsTheirIdAcrossNamesAndSignOuts) {
    EXPECT_FALSE(AccountService::IsLoggedIn());
    EXPECT_EQ(AccountService::LoginGuest("  Mali  "), std::nullopt);
    EXPECT_EQ(Stored("tirvast.account.name"), "Mali");
    EXPECT_EQ(Stored("tirvast.account.provider"), "guest");
    const std::string id = Stored("tirvast.account.id");
    EXPECT_TRUE(std::regex_match(id, std::regex("guest-[0-9a-f]{12}"))) << id;
    EXPECT_EQ(changes, 1);

    EXPECT_EQ(AccountService::LoginGuest("Somchai"), std::nullopt);
    EXPECT_EQ(AccountService::PlayerId(), id);
    AccountService::Logout();
    EXPECT_FALSE(AccountService::IsLoggedIn());
    EXPECT_EQ(AccountService::PlayerId(), id);
    EXPECT_EQ(AccountService::Provider(), "guest");
    EXPECT_EQ(AccountService::LoginGuest("Mali"), std::nullopt);
    EXPECT_EQ(AccountService::PlayerId(), id);
    // Two logins, the sign-out and the login after it each count once: 4.
    EXPECT_EQ(changes, 4);
}

TEST_F(AccountServiceTest, ARefusedNameChangesNothing) {
    ASSERT_EQ(AccountService::LoginGuest("Mali"), std::nullopt);
    const std::string id = AccountService::PlayerId();
    changes = 0;
    // One character, thirteen characters, an exclamation mark and two spaces in a row: each is
    // refused on all three ways to set a name.
    for (const std::string_view name : {"M", "Thirteen_long", "Ma!i", "Ma  li"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(AccountService::LoginGuest(name));
        EXPECT_TRUE(AccountService::LoginLinked(name, "google"));
        EXPECT_TRUE(AccountService::Rename(name));
    }
    EXPECT_EQ(AccountService::PlayerName(), "Mali");
    EXPECT_EQ(AccountService::PlayerId(), id);
    EXPECT_EQ(AccountService::Provider(), "guest");
    EXPECT_EQ(changes, 0);
}

TEST_F(AccountServiceTest, ALinkedAccountWithoutAnOnlineIdIsNamedAfterItsProvider) {
    ASSERT_EQ(AccountService::LoginGuest("Mali"), std::nullopt);
    EXPECT_EQ(AccountService::LoginLinked(" Somchai ", "google"), std::nullopt);
    EXPECT_TRUE(std::regex_match(AccountService::PlayerId(), std::regex("google-[0-9a-f]{12}")));
    EXPECT_EQ(AccountService::PlayerName(), "Somchai");
    EXPECT_EQ(AccountService::Provider(), "google");

    AccountService::AdoptLinked(" x ", "apple");
    EXPECT_EQ(AccountService::PlayerName(), " x ") << "the server's name as it stands";
    EXPECT_EQ(AccountService::Provider(), "apple");
    changes = 0;
    // A name equal to the current one and an empty one are both ignored, so neither raises the
    // event.
    AccountService::AdoptName(" x ");
    AccountService::AdoptName("");
    EXPECT_EQ(changes, 0);
    AccountService::AdoptName("Mali");
    EXPECT_EQ(changes, 1);

    AccountService::AcceptTerms(true);
    EXPECT_TRUE(AccountService::TermsAccepted());
    EXPECT_EQ(Stored("tirvast.account.terms"), "1");
    AccountService::AcceptTerms(false);
    EXPECT_FALSE(AccountService::TermsAccepted());
    // Still the 1 from adopting "Mali": accepting or withdrawing the terms raises no change.
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace game
