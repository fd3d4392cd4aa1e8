#pragma once

#include "game/Prelude.h"
#include "net/Accounts.h"

namespace net {
struct LiveServices;
}

namespace game {

enum class ConnectOutcome { Linked, Switched, Failed };

struct ConnectResult {
    ConnectOutcome Outcome;
    std::string Error = {};
};

enum class CredOutcome { Ok, Wrong, Taken, HasUsername, Failed };

struct CredResult {
    CredOutcome Outcome;
    std::string Error = {};
};

/// The one gateway to the online player services. It keeps a player signed in, as a guest unless told otherwise.
class CloudSync {
public:
    static bool Ready();
    /// Empty until `Ready`.
    static std::string PlayerId();
    /// For the services that act as the signed-in player.
    static net::Accounts& Accounts();
    /// Rooms and friends, which follow that player.
    static net::LiveServices& Live();

    /// Callers that come while an attempt runs share it; after a failure the next call tries again.
    static Task<> InitAsync();

    /// Links the identity to this player, or switches to the player who has it. These three never fault.
    static Task<ConnectResult> ConnectAsync(net::IdentityProvider provider, std::string idToken);
    static Task<CredResult> SignInUsernameAsync(std::string username, std::string password);
    static Task<CredResult> AddUsernamePasswordAsync(std::string username, std::string password);

    /// The next sign-in is as a new guest.
    static void SignOutAccount();

    /// The cloud's copy of the save; empty when there is none.
    static Task<std::string> DownloadAsync();
    static Task<> UploadAsync(std::string json);
};

}  // namespace game
