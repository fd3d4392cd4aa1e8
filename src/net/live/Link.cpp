/*
 * Sends numbered questions over a WebSocket and completes each promise when the reply with its
 * number comes. `Send` connects on demand and `Put` assigns the number; the socket's callbacks
 * unpack what arrives and post it to the main thread, where `Deliver` sorts replies from notices.
 * A reply that names another node holds its question back until `MoveWhenQuiet` can ask it there.
 * Every loss ends in `Drop`, which fails the questions still open.
 */
#include "net/live/Link.h"

#include <condition_variable>
#include <map>
#include <mutex>

#include "net/Http.h"
#include "net/live/SocketThread.h"

namespace net {
namespace {

/// A room may move while the player is on the way to it, but not for ever.
constexpr int MostMoves = 3;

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
        // The end counts as enough, since replies still owed will not come and the main thread
        // would wait for ever.
        changed.wait(lock, [&] { return ended || replies >= count; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::uint32_t replies = 0;
    bool ended = false;
};

}  // namespace

struct Link::OpenQuestion {
    Question question;
    base::Promise<Answer> promise;
    int moves = 0;
};

struct Link::Connection {
    std::string token;
    std::shared_ptr<WebSocket> socket;
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    // The number of the latest question, starting from 1 on each connection. It is also how many
    // were asked, so `WaitForAnswers` can compare it with the count of replies.
    std::uint32_t asked = 0;
    std::map<std::uint32_t, OpenQuestion> unanswered;
    std::vector<OpenQuestion> forNextNode;
    std::string nextNode;
};

Link::Link(const Accounts& accounts) : accounts(accounts) {}

Link::~Link() {
    Close();
}

void Link::Close() {
    closed = true;
    // The subscribers go first, so that the `Drop` below fails the open questions without raising
    // `Lost` to anyone.
    Heard.Clear();
    Lost.Clear();
    Drop({"The game is closing", Closing});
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
        if (!connection) Connect(accounts.Site());
        Put({std::move(question), promise});
    } else {
        promise.Complete(base::Fail("Nobody is signed in"));
    }
    return promise.GetTask();
}

void Link::Put(OpenQuestion open) {
    Tell(net::Ask{++connection->asked, open.question});
    // The question is kept with its promise because another node may have to be asked the same
    // again.
    connection->unanswered.emplace(connection->asked, std::move(open));
}

void Link::Connect(const std::string& site) {
    if (!thread) thread = std::make_unique<SocketThread>();
    connection = std::make_shared<Connection>(accounts.Token());
    // Only the link holds its connection, so while that lives, the link does too and has no newer one.
    const std::weak_ptr current = connection;
    const auto ended = [this, current, progress = connection->progress](base::Error error) {
        base::MainThread::Post([this, current, error] {
            if (!current.expired()) Drop(error);
        });
        // Comes after the post, so that whoever is woken in `WaitFor` finds the error already
        // queued for the main thread. Replies are counted after their post for the same reason.
        progress->End();
    };
    const auto received = [this, current, ended, progress = connection->progress](std::string_view bytes) {
        const auto messages =
            std::make_shared<const std::optional<std::vector<ServerMessage>>>(UnpackAll<ServerMessage>(bytes));
        if (!*messages) return ended({"The server's message cannot be read", NetworkFailure});
        base::MainThread::Post([this, current, messages] {
            for (const ServerMessage& message : **messages) {
                // Checked before each message, since delivering one can drop or replace the
                // connection, and the rest must not reach its successor, whose numbers start from
                // 1 again.
                if (!current.expired()) Deliver(message);
            }
        });
        progress->CountReplies(**messages);
    };
    connection->socket = thread->Open(site, accounts.Token(), {received, ended});
}

void Link::Deliver(const ServerMessage& message) {
    const auto* reply = std::get_if<Reply>(&message);
    if (!reply) return Heard.Raise(message);
    auto waiting = connection->unanswered.extract(reply->number);
    if (!waiting) return;
    Settle(std::move(waiting.mapped()), reply->answer);
    MoveWhenQuiet();
}

void Link::Settle(OpenQuestion open, const Answer& answer) {
    if (const auto* refusal = std::get_if<Refusal>(&answer)) {
        return open.promise.Complete(std::unexpected(base::Error{refusal->message, refusal->code}));
    }
    const auto* node = std::get_if<OtherNode>(&answer);
    if (!node) return open.promise.Complete(answer);
    // Connecting hands over the player's token, so a site reached by https is not left for an
    // address without it.
    const bool exposesToken = accounts.Site().starts_with("https://") && !node->url.starts_with("https://");
    // With `MostMoves` at 3, a question follows three moves and fails when a fourth is asked of
    // it.
    if (exposesToken || ++open.moves > MostMoves) return open.promise.Complete(base::Fail("Cannot reach the room"));
    connection->nextNode = node->url;
    connection->forNextNode.push_back(std::move(open));
}

// The other open questions are answered first: whether one that was cut short took effect, nobody could tell.
void Link::MoveWhenQuiet() {
    if (!connection || connection->forNextNode.empty() || !connection->unanswered.empty()) return;
    // If the account has changed, `Drop` fails the waiting questions here, and they are not asked
    // again in another player's name.
    FollowAccount();
    if (!connection) return;
    const auto former = std::exchange(connection, nullptr);
    former->socket->Close();
    Connect(former->nextNode);
    for (OpenQuestion& open : former->forNextNode) Put(std::move(open));
    // Raised when the new connection is already in place, so that what a listener asks in response
    // goes to the new node.
    Lost.Raise("The room is on another node");
}

void Link::Drop(const base::Error& error) {
    if (!connection) return;
    connection->socket->Close();
    auto failed = std::move(connection->forNextNode);
    for (auto& [number, open] : connection->unanswered) failed.push_back(std::move(open));
    // Reset before anyone is told: a listener may ask again at once, and `Send` then opens a new
    // connection instead of using the closed one. The failed questions are already in a local
    // list, which such a call cannot touch.
    connection.reset();
    Lost.Raise(error.message);
    for (const OpenQuestion& open : failed) open.promise.Complete(std::unexpected(error));
}

}  // namespace net
