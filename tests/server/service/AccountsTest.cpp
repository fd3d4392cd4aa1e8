/*
 * Checks sign-in, linking, limits and player storage against a running server, on each kind of
 * store. Guest(name) gives a signed-in device and Device(name) one that has yet to sign in; both
 * keep their token in a file of that name under `folder`, so using a name again resumes the same
 * player. Tests that change `settings` do so before the server is first used, and Skip moves the
 * clock that expiry and limits run on.
 */
#include "net/PlayerStorage.h"
#include "server/service/RawClient.h"
#include "server/service/ServiceTest.h"
#include "support/server/LocalIssuer.h"

namespace test {
namespace {

using namespace net::ErrorCodes;
using namespace std::chrono_literals;
using enum net::IdentityProvider;

using AccountsTest = StoreTest;

constexpr const char* Password = "Sprout-4-ever";

ON_BOTH_STORES(AccountsTest);

TEST_P(AccountsTest, AGuestIsResumedUntilForgotten) {
    net::Accounts first = Guest("phone");
    const std::string id = first.PlayerId();
    using enum std::filesystem::perms;
    // The token in this file is enough to resume the player, so other users of the machine must
    // not read it.
    EXPECT_EQ(status(folder / "phone").permissions(), owner_read | owner_write);

    // A plain sign-out keeps the token file, which is why the copy gets the same player even after
    // a restart.
    first.SignOut();
    EXPECT_EQ(first.PlayerId(), "");
    Server().Restart();
    net::Accounts copy = Guest("phone");
    EXPECT_EQ(copy.PlayerId(), id);

    ASSERT_THAT(first.SignOutAndForget(), Succeeds());
    ASSERT_THAT(Await(first.SignInAnonymously()), Succeeds());
    EXPECT_NE(first.PlayerId(), id);

    // Forgetting goes on in the background after SignOutAndForget returns, so the copy's token is
    // tested only once that work is done.
    base::MainThread::WaitForOffloaded(1min);
    EXPECT_THAT(Await(copy.FetchPlayerInfo()), FailsWith(Unauthorized));
    EXPECT_FALSE(copy.SignedIn());
}

TEST_P(AccountsTest, OnlyATokenThatTheServerRefusesIsReplaced) {
    const std::string id = Guest("phone").PlayerId();
    Server().Stop();
    // A server out of reach says nothing about the token, so the file must be kept and the same
    // player come back.
    EXPECT_THAT(Await(Device("phone").SignInAnonymously()), FailsWith(net::NetworkFailure));
    Server().Restart();
    EXPECT_EQ(Guest("phone").PlayerId(), id);

    for (const std::string& useless : {std::string(64, 'f'), std::string("torn\r\n")}) {
        Must(base::WriteFileAtomically(folder / "phone", useless));
        EXPECT_NE(Guest("phone").PlayerId(), id);
    }
    // `phone` is a file, so no token can be stored below it, and the sign-in fails instead of
    // making a guest who could not be resumed.
    EXPECT_FALSE(Await(Device("phone/below a file").SignInAnonymously()));
}

TEST_P(AccountsTest, ASignOutOvertakesASignInUnderWay) {
    net::Accounts device = Device("phone");
    const auto signIn = device.SignInAnonymously();
    // Called before the sign-in is awaited. A late answer must not leave a token file behind, or
    // the next start would resume the forgotten player.
    Must(device.SignOutAndForget());
    EXPECT_FALSE(Await(signIn));
    EXPECT_FALSE(device.SignedIn());
    EXPECT_FALSE(exists(folder / "phone"));
}

TEST_P(AccountsTest, APasswordCarriesThePlayerToAnotherDevice) {
    net::Accounts phone = Guest("phone");
    EXPECT_THAT(Await(phone.AddPassword("a b c", Password)), FailsWith(InvalidParameters));
    EXPECT_THAT(Await(phone.AddPassword("Mali", "weak")), FailsWith(InvalidParameters));
    ASSERT_THAT(Await(phone.AddPassword("Mali", Password)), Succeeds());
    EXPECT_EQ(Must(Await(phone.FetchPlayerInfo())).username, "Mali");
    EXPECT_THAT(Await(phone.AddPassword("Second", Password)), FailsWith(AlreadyLinked));

    net::Accounts tablet = Guest("tablet");
    EXPECT_THAT(Await(tablet.AddPassword("MALI", Password)), FailsWith("taken"));
    // Both refusals read the same, so an answer does not tell whether a name exists.
    EXPECT_THAT(Await(tablet.SignInWithPassword("Mali", "Wrong-4-ever")), FailsWith("Invalid username or password"));
    EXPECT_THAT(Await(tablet.SignInWithPassword("Nobody", Password)), FailsWith("Invalid username or password"));
    ASSERT_THAT(Await(tablet.SignInWithPassword("mali", Password)), Succeeds());
    EXPECT_EQ(Guest("tablet").PlayerId(), phone.PlayerId());

    Server().Stop();
    const std::string stored = postgres ? postgres->Dump() : Must(base::ReadFile(Server().DataFolder() / "tirvast.db"));
    // The prefix of an Argon2id hash with 32768 KiB (32 MiB) of memory and 2 passes.
    EXPECT_TRUE(stored.contains("$argon2id$v=19$m=32768,t=2"));
    EXPECT_FALSE(stored.contains(Password) || stored.contains(phone.Token()));
}

TEST_P(AccountsTest, AnIdentityBelongsToOnePlayer) {
    const LocalIssuer issuer(Clock());
    settings.providers = issuer.Providers();
    const std::string token = issuer.TokenFor("mali");
    const net::Accounts phone = Guest("phone");
    ASSERT_THAT(Await(phone.LinkIdentity(Google, token)), Succeeds());
    EXPECT_THAT(Await(phone.LinkIdentity(Google, token)), Succeeds());

    net::Accounts tablet = Guest("tablet");
    EXPECT_THAT(Await(tablet.LinkIdentity(Google, token)), FailsWith(AlreadyLinked));
    ASSERT_THAT(Await(tablet.SignInWithIdentity(Google, token)), Succeeds());
    EXPECT_EQ(tablet.PlayerId(), phone.PlayerId());
    // The same token under another provider is another identity, so this makes a new player.
    ASSERT_THAT(Await(tablet.SignInWithIdentity(Apple, token)), Succeeds());
    EXPECT_NE(tablet.PlayerId(), phone.PlayerId());
}

TEST_P(AccountsTest, FlawedIdentityTokensAreRefused) {
    const LocalIssuer issuer(Clock());
    settings.providers = issuer.Providers();
    settings.providers["apple"].clientId.clear();
    const std::string expired = issuer.TokenFor("mali");
    Skip(2h);
    const std::string good = issuer.TokenFor("mali");
    // Both pieces keep their leading dot: "h.c.s" gives ".s" here and ".c" for the claims.
    const std::string signature = good.substr(good.rfind('.'));
    const std::string other = issuer.TokenFor("somchai");
    const std::string claims = good.substr(good.find('.'), good.rfind('.') - good.find('.'));

    const std::pair<std::string, const char*> cases[]{
        {expired, "expired"},
        {issuer.TokenFor("mali", {.issuer = "https://elsewhere.example"}), "another issuer"},
        {issuer.TokenFor("mali", {.audience = "another-game"}), "another app"},
        {issuer.TokenFor("mali", {.keyId = "made-up"}), "key is unknown"},
        {issuer.TokenFor(""), "names nobody"},
        {other.substr(0, other.rfind('.')) + signature, "signature"},
        {"eyJhbGciOiJub25lIn0" + claims + ".", "RS256"},  // {"alg":"none"}
        {"..", "RS256"},
        {"", "malformed"},
    };
    net::Accounts device = Device("phone");
    for (const auto& [token, why] : cases) EXPECT_THAT(Await(device.SignInWithIdentity(Google, token)), FailsWith(why));
    EXPECT_THAT(Await(device.SignInWithIdentity(Apple, good)), FailsWith("not set up"));
    EXPECT_THAT(Await(device.SignInWithIdentity(Google, good)), Succeeds());
}

TEST_P(AccountsTest, GuessesAndNewAccountsAreLimited) {
    // exemptLoopback is off because the test's own requests come from this machine.
    settings.limits = {.passwordAttemptsPerMinute = 2, .newAccountsPerHour = 1, .exemptLoopback = false};
    net::Accounts phone = Guest("phone");
    EXPECT_THAT(Await(Device("tablet").SignInAnonymously()), FailsWith(RateLimited));
    // Resumes the stored player, so it does not count as a new account.
    EXPECT_THAT(Await(phone.SignInAnonymously()), Succeeds());

    Must(Await(phone.AddPassword("Mali", Password)));
    EXPECT_THAT(Await(phone.SignInWithPassword("Mali", "guess")), FailsWith(WrongCredentials));
    // AddPassword took one of the two attempts and the guess the other, so even the right password
    // has to wait.
    EXPECT_THAT(Await(phone.SignInWithPassword("Mali", Password)), FailsWith(RateLimited));
    Skip(1h);
    EXPECT_THAT(Await(phone.SignInWithPassword("Mali", Password)), Succeeds());
    EXPECT_THAT(Await(Device("tablet").SignInAnonymously()), Succeeds());
}

/// The status of a POST that a proxy passes on from the address in `forwarded`.
std::string StatusThroughProxy(const std::string& url, std::string_view path, std::string_view forwarded,
                               std::string_view body) {
    const RawClient proxy(url);
    // HTTP/1.0 has the server close the connection after its answer, which ends ReadToEnd.
    proxy.Send(fmt::format("POST {} HTTP/1.0\r\nX-Forwarded-For: {}\r\nContent-Length: {}\r\n\r\n{}", path, forwarded,
                           body.size(), body));
    // In "HTTP/1.1 200 OK" the status starts at index 9.
    return proxy.ReadToEnd().substr(9, 3);
}

TEST_P(AccountsTest, BehindAProxyTheLimitFollowsTheAddressThatItAdds) {
    settings.web.behindProxy = true;
    settings.nodeUrl = "https://node.example";
    settings.limits.newAccountsPerHour = 1;
    const auto status = [&](const char* forwarded) {
        return StatusThroughProxy(Server().Url(), net::Routes::Anonymous, forwarded, "{}");
    };
    EXPECT_EQ(status("203.0.113.7"), "200");
    // The last address counts, as the proxy adds it; the one before it comes from the client and
    // could be anything.
    EXPECT_EQ(status("127.0.0.1, 203.0.113.7"), "429");
    EXPECT_EQ(status("2001:db8::1"), "200");
    // Two addresses in one IPv6 network share a count, since one client can hold many of them.
    EXPECT_EQ(status("2001:db8::2"), "429");
}

TEST_P(AccountsTest, AGuesserIsSlowedAndTheOwnerStillSignsIn) {
    settings.web.behindProxy = true;
    settings.nodeUrl = "https://node.example";
    settings.limits.passwordAttemptsPerMinute = 2;
    Must(Await(Guest("phone").AddPassword("Mali", Password)));
    const auto signIn = [&](const char* from, std::string_view name, std::string_view password) {
        const std::string body = fmt::format(R"({{"username": "{}", "password": "{}"}})", name, password);
        return StatusThroughProxy(Server().Url(), net::Routes::PasswordSignIn, from, body);
    };
    constexpr const char* Guesser = "203.0.113.7";
    constexpr const char* Owner = "198.51.100.2";
    EXPECT_EQ(signIn(Guesser, "Mali", "Guess-1-now"), "403");
    EXPECT_EQ(signIn(Guesser, "mali", "Guess-2-now"), "403");
    // Attempts are counted by address and name together, ignoring case: the third try for Mali is
    // refused from here, while the owner's address and the name Nobody still get an ordinary
    // answer.
    EXPECT_EQ(signIn(Guesser, "MALI", Password), "429");
    EXPECT_EQ(signIn(Owner, "Mali", Password), "200");
    EXPECT_EQ(signIn(Guesser, "Nobody", Password), "403");
    Skip(1min);
    EXPECT_EQ(signIn(Guesser, "Mali", Password), "200");
}

TEST_P(AccountsTest, EachPlayerHasABoundedStorageOfTheirOwn) {
    const net::Accounts mali = Guest("phone");
    const net::PlayerValues saved{{"tirvast_save", R"({"playerName":"มะลิ"})"}};
    ASSERT_THAT(Await(SavePlayerValues(mali, {{"tirvast_save", "old"}, {"other", "x"}})), Succeeds());
    ASSERT_THAT(Await(SavePlayerValues(mali, saved)), Succeeds());

    net::PlayerValues tooMany{{"tirvast_save", "lost"}};
    for (int i = 0; i < 9; ++i) tooMany[fmt::format("z{}", i)];
    // Ten keys are too many, and the save is refused as a whole: the load below finds neither
    // "lost" nor z0.
    EXPECT_THAT(Await(SavePlayerValues(mali, tooMany)), FailsWith(TooLarge));
    EXPECT_THAT(Await(SavePlayerValues(mali, {{"big", std::string(300'000, 'x')}})), FailsWith(InvalidParameters));

    // A key without a value, such as z0, is left out of the result and is no error.
    EXPECT_EQ(Must(Await(LoadPlayerValues(mali, {"tirvast_save", "z0"}))), saved);
    EXPECT_THAT(Must(Await(LoadPlayerValues(Guest("tablet"), {"tirvast_save"}))), testing::IsEmpty());
}

}  // namespace
}  // namespace test
