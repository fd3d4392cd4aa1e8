/*
 * Checks that a request to a server that never answers can be ended by its timeout, by cancelling
 * or by the exit of the process.
 */
#include "net/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include "support/Await.h"

namespace net {
namespace {

using namespace std::chrono_literals;

/// A port that takes connections and never answers, for the rest of the process.
struct SilentPort {
    SilentPort() {
        // No port is given, so the system picks a free one, which getsockname then reads back for
        // the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(descriptor, 8);
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }

    // Blocks until a client has connected, so that what follows happens with the request in
    // flight.
    void AwaitCaller() const { accept(descriptor, nullptr, nullptr); }

    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
};

TEST(Http, ASilentServerIsGivenUpByTimeoutOrByCancelling) {
    EXPECT_EQ(test::Await(Get(SilentPort().url, 50ms)).error().message, "The request timed out");

    const SilentPort port;
    const auto transfer = std::make_shared<Transfer>();
    // The hour's timeout cannot pass within the test, so only Cancel can end this request.
    const auto request = Send({.url = port.url, .timeout = 1h, .transfer = transfer});
    port.AwaitCaller();
    transfer->Cancel();
    EXPECT_EQ(test::Await(request).error().message, "The request was cancelled");
}

TEST(Http, ARequestInFlightDoesNotHoldUpTheExit) {
    // Runs the death test in a freshly started process, as forking one that already has threads is
    // unreliable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitMidRequest = [] {
        const SilentPort port;
        Get(port.url, 1h);
        port.AwaitCaller();
        // If the exit hangs, the alarm's signal ends the process, which is then not an exit with
        // code 0.
        alarm(25);  // Before the request would be found stalled.
        std::exit(0);
    };
    EXPECT_EXIT(exitMidRequest(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace net
