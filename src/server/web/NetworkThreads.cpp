/*
 * Gives each io_context one thread and a work guard that stops `run` from returning when idle, so
 * `Finish` must have dropped the guards before `Join` can return.
 */
#include "server/web/NetworkThreads.h"

#include <boost/asio/post.hpp>

namespace server {

NetworkThreads::NetworkThreads(int count) {
    for (int i = 0; i < count; ++i) {
        keepAlive.push_back(asio::make_work_guard(contexts.emplace_back(BOOST_ASIO_CONCURRENCY_HINT_1)));
    }
}

NetworkThreads::Executor NetworkThreads::Next() {
    // Steps before it picks: of three contexts, the order is 1, 2, 0.
    next = (next + 1) % contexts.size();
    return contexts[next].get_executor();
}

void NetworkThreads::Start() {
    for (asio::io_context& context : contexts) threads.emplace_back([&context] { context.run(); });
}

void NetworkThreads::Finish() {
    for (std::size_t i = 0; i < contexts.size(); ++i) asio::post(contexts[i], [&done = keepAlive[i]] { done.reset(); });
}

void NetworkThreads::Join() {
    for (std::thread& thread : threads) thread.join();
    threads.clear();
}

}  // namespace server
