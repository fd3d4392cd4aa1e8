#pragma once

#include "base/Event.h"
#include "net/Accounts.h"
#include "net/live/Messages.h"

namespace net {

class SocketThread;

/// The signed-in player's live connection, which rooms and friends share. It opens when something is asked, and again
/// after a loss, always at the game's site; from there it follows the server to the node of a room. Main thread only.
class Link {
public:
    explicit Link(const Accounts& accounts);
    ~Link();

    /// Always ends: a refusal and the loss of the connection are errors.
    template <class T>
    base::Task<T> Ask(Question question) {
        auto answer = co_await Send(std::move(question));
        if (!answer) co_return base::Fail(answer);
        if constexpr (std::is_void_v<T>) {
            co_return {};
        } else {
            if (!std::holds_alternative<T>(*answer)) co_return base::Fail("The server's answer cannot be read");
            co_return std::get<T>(std::move(*answer));
        }
    }

    /// Dropped while there is no connection.
    void Tell(const ClientMessage& message);

    /// The code with which open questions fail when the link closes for good.
    static constexpr const char* Closing = "closing";

    /// For good: the open questions fail, as do all later ones, and nothing more is raised.
    void Close();
    /// Ends a connection that is no longer the signed-in player's.
    void FollowAccount();
    const std::string& PlayerId() const { return accounts.PlayerId(); }
    bool Open() const { return connection != nullptr; }

    /// Blocks until all that was asked has its answer waiting for the main thread. For frames that outrun real time.
    void WaitForAnswers() const;

    base::Event<const ServerMessage&> Heard;
    /// With the reason, before the open questions fail. Also when it has moved to another node.
    base::Event<const std::string&> Lost;

private:
    struct Connection;
    struct OpenQuestion;

    base::Task<Answer> Send(Question question);
    void Put(OpenQuestion open);
    void Connect(const std::string& site);
    void Deliver(const ServerMessage& message);
    void Settle(OpenQuestion open, const Answer& answer);
    void MoveWhenQuiet();
    void Drop(const base::Error& error);

    const Accounts& accounts;
    std::unique_ptr<SocketThread> thread;
    std::shared_ptr<Connection> connection;
    bool closed = false;
};

}  // namespace net
