/*
 * Holds the run's single online session in `Link` and offers sign-in, account linking and save
 * transfer on top of it. Calls that need a player first await `InitAsync`, which shares one
 * attempt and falls back to an anonymous sign-in. `NoteSignedIn` and `Drop` are the two places
 * that change `ready`, and every path that changes the account goes through them. Failures are
 * mostly passed through `Report`, which logs them and keeps the message in `lastError`.
 */
#include "game/account/CloudSync.h"

#include "base/Text.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/state/WebStorageFlush.h"
#include "net/PlayerStorage.h"
#include "net/live/LiveServices.h"

namespace game {
namespace {

constexpr const char* SaveKey = "tirvast_save";
constexpr std::string_view ForgetKey = "tirvast.cloud.forget";

/// The run's sign-in.
struct Link {
    net::Accounts accounts{engine::Platform::Current().siteUrl,
                           engine::Platform::Current().dataFolder / "tirvast_token"};
    // Built on `accounts`, so it must be declared after it. `ticking` captures `this` and uses
    // `live`, so it comes later still and is destroyed first.
    net::LiveServices live{accounts};
    base::Subscription ticking =
        engine::World::Current().At(engine::FramePhase::Loading).Subscribe([this] { live.Tick(Time::RealDelta()); });
    Task<> initTask;
    bool ready = false;
    std::string lastError;

    // Clearing the task as well makes the next `InitAsync` start a new attempt instead of handing
    // out the old result.
    void Drop() {
        ready = false;
        initTask = {};
    }

    void NoteSignedIn() {
        WebStorageFlush::FlushNow();
        ready = true;
    }

    // Returns the error in a form that a coroutine can pass straight on with `co_return`.
    std::unexpected<base::Error> Report(std::string_view what, const base::Error& error) {
        lastError = error.message;
        Log::Warning("[Tirvast] {} failed: {}", what, error.message);
        return std::unexpected(error);
    }
};

Link& TheLink() {
    return Service<Link>();
}

void SetForgetSession(bool forget) {
    // Stored as 1 or 0 and flushed at once, so the wish to forget survives if the game closes
    // right after.
    engine::Preferences::SetInt(ForgetKey, forget);
    WebStorageFlush::FlushNow();
}

void Forget(Link& link) {
    const auto forgotten = link.accounts.SignOutAndForget();
    // On failure the flag stays set, and the next `DoInit` tries again before it signs anyone in.
    if (!forgotten) return Log::Warning("[Tirvast] Sign-out failed: {}", forgotten.error().message);
    SetForgetSession(false);
}

Task<> DoInit() {
    Link& link = TheLink();
    if (engine::Preferences::GetInt(ForgetKey) == 1) Forget(link);
    // A session that is still there is reused; a new guest is made only without one.
    if (!link.accounts.SignedIn()) {
        const auto signedIn = co_await link.accounts.SignInAnonymously();
        if (!signedIn) co_return link.Report("Cloud sign-in", signedIn.error());
    }
    link.NoteSignedIn();
    link.lastError.clear();
    co_return {};
}

// Sorts an error by its code and by words in its lower-cased message, and returns the message
// itself unchanged. "Taken" is tested first, since a text can fit both: "Invalid username: already
// taken" gives `Taken`, "Invalid password" gives `Wrong`, and "Connection reset" gives `Failed`
// unless its code says otherwise.
CredResult Classify(const base::Error& error) {
    const std::string message = base::ToLower(error.message);
    const auto mentions = [&](std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(words, [&](std::string_view word) { return message.contains(word); });
    };
    if (error.code == net::ErrorCodes::AlreadyLinked || mentions({"exist", "already", "taken", "conflict"}))
        return {CredOutcome::Taken, error.message};
    const bool wrong = mentions({"password", "invalid", "not found", "credential", "unauthorized"}) ||
                       error.code == net::ErrorCodes::InvalidParameters;
    return {wrong ? CredOutcome::Wrong : CredOutcome::Failed, error.message};
}

}  // namespace

bool CloudSync::Ready() {
    return TheLink().ready;
}

std::string CloudSync::PlayerId() {
    return Ready() ? Accounts().PlayerId() : "";
}

net::Accounts& CloudSync::Accounts() {
    return TheLink().accounts;
}

net::LiveServices& CloudSync::Live() {
    return TheLink().live;
}

Task<> CloudSync::InitAsync() {
    Link& link = TheLink();
    // The session can end while `ready` is still true; dropping the link then forces a new
    // sign-in.
    if (link.ready && !link.accounts.SignedIn()) link.Drop();
    // A running attempt is shared and a successful one is returned as it is. After a username
    // sign-in there is no task although `ready` is true, so `DoInit` runs once more, finds the
    // session and ends quickly.
    if (!link.initTask.Valid() || (link.initTask.Done() && !link.ready)) link.initTask = DoInit();
    return link.initTask;
}

Task<ConnectResult> CloudSync::ConnectAsync(net::IdentityProvider provider, std::string idToken) {
    using enum ConnectOutcome;
    if (idToken.empty()) co_return ConnectResult{Failed, Loc::T("ไม่มีโทเคน", "No token")};
    Link& link = TheLink();
    if (!co_await InitAsync()) co_return ConnectResult{Failed, link.lastError};

    const auto linked = co_await link.accounts.LinkIdentity(provider, idToken);
    if (linked) {
        link.NoteSignedIn();
        co_return ConnectResult{Linked};
    }
    // Only an identity that belongs to another player leads on to the switch; any other error
    // leaves the present player signed in.
    if (linked.error().code != net::ErrorCodes::AlreadyLinked)
        co_return ConnectResult{Failed, link.Report("Account link", linked.error()).error().message};

    // The guest's stored token stays until the other account's replaces it, so a failed switch loses nobody.
    link.accounts.SignOut();
    if (const auto switched = co_await link.accounts.SignInWithIdentity(provider, idToken); !switched) {
        // The guest was signed out above while `ready` still stood, so it has to be taken back
        // here.
        link.Drop();
        co_return ConnectResult{Failed, link.lastError = switched.error().message};
    }
    link.NoteSignedIn();
    co_return ConnectResult{Switched};
}

Task<CredResult> CloudSync::SignInUsernameAsync(std::string username, std::string password) {
    Link& link = TheLink();
    link.accounts.SignOut();
    // Withdraws a forget that is still due, or a later `DoInit` would sign out the account that is
    // entered here.
    SetForgetSession(false);
    // `Ready` is false while the sign-in runs, so nobody acts as the former player meanwhile.
    link.Drop();
    if (const auto signedIn = co_await link.accounts.SignInWithPassword(username, password); !signedIn) {
        co_return Classify(link.Report("Username sign-in", signedIn.error()).error());
    }
    link.NoteSignedIn();
    link.lastError.clear();
    co_return CredResult{CredOutcome::Ok};
}

Task<CredResult> CloudSync::AddUsernamePasswordAsync(std::string username, std::string password) {
    Link& link = TheLink();
    if (!co_await InitAsync()) co_return CredResult{CredOutcome::Failed, link.lastError};

    const auto player = co_await link.accounts.FetchPlayerInfo();
    if (player && !player->username.empty()) co_return CredResult{CredOutcome::HasUsername};
    // A failed lookup is turned into the same kind of result as a failed addition, so both are
    // reported and classified below.
    const base::Result<> added = player ? co_await link.accounts.AddPassword(username, password) : base::Fail(player);
    if (!added) co_return Classify(link.Report("Adding username", added.error()).error());
    link.NoteSignedIn();
    co_return CredResult{CredOutcome::Ok};
}

void CloudSync::SignOutAccount() {
    // Set before the attempt, so that a sign-out that fails or is cut short is made up for by the
    // next `DoInit`.
    SetForgetSession(true);
    TheLink().Drop();
    Forget(TheLink());
}

Task<std::string> CloudSync::DownloadAsync() {
    Link& link = TheLink();
    if (const auto ready = co_await InitAsync(); !ready) co_return base::Fail(ready);
    auto values = co_await net::LoadPlayerValues(link.accounts, {SaveKey});
    if (!values) co_return link.Report("Cloud load", values.error());
    // A key the cloud does not have yields an empty string here, which callers read as "no save".
    co_return (*values)[SaveKey];
}

Task<> CloudSync::UploadAsync(std::string json) {
    // Keeps a missing or empty local file from replacing the cloud's copy with nothing.
    if (json.empty()) co_return base::Fail("There is nothing to upload");
    Link& link = TheLink();
    if (const auto ready = co_await InitAsync(); !ready) co_return ready;
    const auto saved = co_await net::SavePlayerValues(link.accounts, {{SaveKey, json}});
    if (!saved) co_return link.Report("Cloud save", saved.error());
    co_return {};
}

}  // namespace game
