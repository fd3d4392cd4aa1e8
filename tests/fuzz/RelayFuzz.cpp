/*
 * Feeds arbitrary messages from four devices to the live services and checks that what comes back
 * can be read. Each Play makes new services and devices, but the database stays, so the ties are
 * wiped at the end. The clock stands still at the epoch, so time never differs between runs.
 */
#include "fuzz/RelayFuzz.h"

#include "server/live/LiveApi.h"
#include "server/nodes/LoneNode.h"
#include "support/server/Must.h"

namespace test {
namespace {

/// The first player has two devices.
constexpr std::array PlayerIds{"a", "b", "c", "a"};

struct Device final : server::Peer {
    using Peer::Peer;

    void Send(std::string_view bytes, server::Haste) override {
        if (closed || !net::Unpack<net::ServerMessage>(bytes)) throw std::runtime_error("the server sent amiss");
        ++heard;
    }
    void Run(Errand errand) override { errand()(); }
    void Close() override { closed = true; }

    bool closed = false;
    int heard = 0;
};

}  // namespace

RelayFuzz::RelayFuzz() : database(Must(server::OpenDatabase(data.Path()))) {
    Must(database->Write({{"INSERT INTO players VALUES ('a', 0), ('b', 0), ('c', 0)"}}));
}

int RelayFuzz::Play(std::string_view turns) {
    server::LoneNode cluster;
    server::LiveApi api(*database, cluster, [] { return base::UnixEpoch; });
    std::vector<std::shared_ptr<Device>> devices;
    for (const char* id : PlayerIds) devices.push_back(std::make_shared<Device>(id));

    for (net::WireReader reader(turns); reader.Sound();) {
        // Any byte picks a device: 7 % 4 is 3, the second device of player a.
        Device& device = *devices[reader.Next<std::uint8_t>() % devices.size()];
        const std::string_view message = reader.Counted();
        if (device.closed || api.Receive(device, message)) continue;
        // Marked as closed before the services hear of it, so that anything they still send to it
        // throws.
        device.closed = true;
        api.Closed(device);
    }
    if (!Must(database->Read({"SELECT 1 FROM ties"})).empty()) Must(database->Write({{"DELETE FROM ties"}}));

    int heard = 0;
    for (const auto& device : devices) heard += device->heard;
    return heard;
}

}  // namespace test
