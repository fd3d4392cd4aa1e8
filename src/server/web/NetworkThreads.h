#pragma once

#include <deque>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace server {

namespace asio = boost::asio;

/// Threads that each wait on sockets of their own, so that they never queue for each other's work. A connection keeps
/// to one of them, which makes it its strand.
class NetworkThreads {
public:
    using Executor = asio::io_context::executor_type;

    explicit NetworkThreads(int count);
    ~NetworkThreads() { Join(); }

    Executor First() { return contexts.front().get_executor(); }
    /// Each in turn. Only from the first thread.
    Executor Next();

    void Start();
    /// Each thread ends once it has done what was posted to it before, and all that that leads to. From the first.
    void Finish();
    void Join();

private:
    std::deque<asio::io_context> contexts;
    std::vector<asio::executor_work_guard<Executor>> keepAlive;
    std::vector<std::thread> threads;
    std::size_t next = 0;
};

}  // namespace server
