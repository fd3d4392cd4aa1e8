#include "engine/platform/Time.h"
#include "game/account/ServerApi.h"
#include "journeys/boot/BootJourney.h"
#include "support/server/HttpPlayer.h"

namespace test {
namespace {

using engine::Time;
using game::CloudSync, game::ServerSync;

class Connection : public BootJourney {
protected:
    void UseTonic() {
        ASSERT_TRUE(The<game::SaveSession>().Inventory.TryConsume("bond_tonic", 1));
        ServerSync::Simple("sell", "id", "bond_tonic");
    }

    /// Speaks to the server as the game itself.
    HttpPlayer Twin() {
        HttpPlayer twin(Server().Url());
        twin.token = CloudSync::Accounts().Token();
        twin.session = game::ServerApi::SessionId();
        return twin;
    }
};

}  // namespace
}  // namespace test
