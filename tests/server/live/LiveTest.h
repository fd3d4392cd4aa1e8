#pragma once

#include <stdexcept>
#include <thread>

#include "net/live/LiveServices.h"
#include "server/service/ServiceTest.h"

namespace test {

/// A signed-in device with its live connection, which notes the calls that it hears.
struct LivePlayer : private net::Accounts, net::LiveServices {
    explicit LivePlayer(net::Accounts signedIn) : Accounts(std::move(signedIn)), LiveServices(Account()) {
        rooms.CallCame.Listen([this](const net::CallMade& call) { calls.emplace_back(call.from, call.call.bytes); });
    }

    net::Accounts& Account() { return *this; }
    std::string Id() const { return PlayerId(); }

    /// Until the server has handled all that this device sent, and it has heard all that the server had for it.
    base::Result<> Sync() { return Await(link.Ask<void>(net::Sync{})); }
    net::RoomHandle Join(const std::string& id, int limit = 30) {
        return Must(Await(rooms.CreateOrJoin(id, limit, false)));
    }
    void Call(std::string bytes, net::ClientId to = net::AllOthers, net::Delivery delivery = net::Delivery::Reliable) {
        rooms.Send(net::MakeCall{to, delivery, {std::move(bytes)}});
    }

    std::vector<std::pair<net::ClientId, std::string>> calls;
};

/// Plays the main thread until the condition holds, and fails the test if it has not within two minutes.
inline void Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (base::MainThread::RunPosted(), !condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("it never came about");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace test
