#include "net/live/Link.h"

#include <condition_variable>
#include <map>
#include <mutex>

#include "net/Http.h"
#include "net/live/SocketThread.h"

namespace net {
namespace {

/// How far the socket's thread has got.
class Progress {
public:
    void CountReplies(const std::vector<ServerMessage>& messages) {
        const std::scoped_lock lock(mutex);
        for (const ServerMessage& message : messages) replies += std::holds_alternative<Reply>(message);
        changed.notify_all();
    }
    void End() {
        const std::scoped_lock lock(mutex);
        ended = true;
        changed.notify_all();
    }
    void WaitFor(std::uint32_t count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return ended || replies >= count; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::uint32_t replies = 0;
    bool ended = false;
};

}  // namespace

struct Link::Connection {
    std::string token;
    std::shared_ptr<WebSocket> socket;
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    std::uint32_t asked = 0;
    std::map<std::uint32_t, base::Promise<Answer>> unanswered;
};

Link::Link(const Accounts& accounts) : accounts(accounts) {}

Link::~Link() {
    Close();
}

void Link::Close() {
    closed = true;
    Heard.Clear();
    Lost.Clear();
    Drop({"The game is closing", NetworkFailure});
}

void Link::Tell(const ClientMessage& message) {
    if (connection) connection->socket->Send(Pack(message));
}

void Link::FollowAccount() {
    if (connection && connection->token != accounts.Token()) Drop({"The player signed out", NetworkFailure});
}

void Link::WaitForAnswers() const {
    if (connection) connection->progress->WaitFor(connection->asked);
}

base::Task<Answer> Link::Send(Question question) {
    FollowAccount();
    const base::Promise<Answer> promise;
    if (accounts.SignedIn() && !closed) {
        if (!connection) Connect();
        connection->unanswered.emplace(++connection->asked, promise);
        Tell(net::Ask{connection->asked, std::move(question)});
    } else {
        promise.Complete(base::Fail("Nobody is signed in"));
    }
    return promise.GetTask();
}

void Link::Connect() {
    if (!thread) thread = std::make_unique<SocketThread>();
    connection = std::make_shared<Connection>(accounts.Token());
    // Only the link holds its connection, so while that lives, the link does too and has no newer one.
    const std::weak_ptr current = connection;
    const auto ended = [this, current, progress = connection->progress](base::Error error) {
        base::MainThread::Post([this, current, error] {
            if (!current.expired()) Drop(error);
        });
        progress->End();
    };
    const auto received = [this, current, ended, progress = connection->progress](std::string_view bytes) {
        const auto messages =
            std::make_shared<const std::optional<std::vector<ServerMessage>>>(UnpackAll<ServerMessage>(bytes));
        if (!*messages) return ended({"The server's message cannot be read", NetworkFailure});
        base::MainThread::Post([this, current, messages] {
            for (const ServerMessage& message : **messages) {
                if (!current.expired()) Deliver(message);
            }
        });
        progress->CountReplies(**messages);
    };
    connection->socket = thread->Open(accounts.Site(), accounts.Token(), {received, ended});
}

void Link::Deliver(const ServerMessage& message) {
    const auto* reply = std::get_if<Reply>(&message);
    if (!reply) return Heard.Raise(message);
    const auto waiting = connection->unanswered.extract(reply->number);
    if (!waiting) return;
    const auto* refusal = std::get_if<Refusal>(&reply->answer);
    if (refusal) return waiting.mapped().Complete(std::unexpected(base::Error{refusal->message, refusal->code}));
    waiting.mapped().Complete(reply->answer);
}

void Link::Drop(const base::Error& error) {
    if (!connection) return;
    connection->socket->Close();
    const auto unanswered = std::move(connection->unanswered);
    connection.reset();
    Lost.Raise(error.message);
    for (const auto& [number, promise] : unanswered) promise.Complete(std::unexpected(error));
}

}  // namespace net
