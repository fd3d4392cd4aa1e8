#pragma once

#include "base/Result.h"
#include "net/Protocol.h"
#include "net/live/Messages.h"
#include "server/Log.h"
#include "server/web/Peer.h"

namespace server {

inline std::string Packed(const net::ServerMessage& message) {
    return net::Pack(message);
}

inline net::Refusal Busy() {
    return {"The server is busy", net::ErrorCodes::Unavailable};
}

/// An error without a code is the server's own trouble: it is logged and not shown.
inline net::Answer RefusalOf(const base::Error& error) {
    if (!error.code.empty()) return net::Refusal{error.message, error.code};
    LogError(error.message);
    return net::Refusal{"The service is unavailable", net::ErrorCodes::Unavailable};
}

/// Answers one question, now or later. Nothing happens when its asker has gone.
class Replier {
public:
    Replier(Peer& peer, std::uint32_t number) : peer(peer.weak_from_this()), number(number) {}

    void operator()(net::Answer answer) const {
        if (const auto asker = peer.lock()) asker->Send(Packed(net::Reply{number, std::move(answer)}), Haste::AtOnce);
    }

private:
    std::weak_ptr<Peer> peer;
    std::uint32_t number;
};

}  // namespace server
