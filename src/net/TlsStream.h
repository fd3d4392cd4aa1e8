#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/ssl/stream_base.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/core/tcp_stream.hpp>

namespace boost::asio::ssl {
class context;
}

namespace net {

/// TLS over TCP with deadlines: the stream of the live connection, and of the server's secure port. Its operations
/// take their completions type-erased, so that the TLS engine's long chains of templates are made once, in its own
/// source, and not again inside every HTTP and WebSocket operation that runs over it. It is used on its own executor,
/// where its completions run.
class TlsStream : public boost::asio::ssl::stream_base {
public:
    using executor_type = boost::beast::tcp_stream::executor_type;
    using Done = boost::asio::any_completion_handler<void(boost::system::error_code)>;
    using Moved = boost::asio::any_completion_handler<void(boost::system::error_code, std::size_t)>;

    /// The first buffers of a write. A write of some bytes may leave the rest to the next one, and TLS gathers no
    /// more than these into one record anyway.
    struct Pieces {
        static constexpr std::size_t Most = 16;

        const boost::asio::const_buffer* begin() const { return parts.data(); }
        const boost::asio::const_buffer* end() const { return parts.data() + count; }

        std::array<boost::asio::const_buffer, Most> parts;
        std::size_t count = 0;
    };

    TlsStream(boost::beast::tcp_stream stream, boost::asio::ssl::context& context);
    TlsStream(TlsStream&&) noexcept;
    TlsStream& operator=(TlsStream&&) noexcept;
    ~TlsStream();

    executor_type get_executor();
    boost::beast::tcp_stream& next_layer();
    /// Names the host to the server and accepts only a certificate of that name.
    void VerifyHost(const std::string& host);

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return boost::asio::async_initiate<Token, void(boost::system::error_code, std::size_t)>(
            [this](Moved done, boost::asio::mutable_buffer into) { ReadSome(into, std::move(done)); }, token,
            FirstOf(buffers));
    }

    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        return boost::asio::async_initiate<Token, void(boost::system::error_code, std::size_t)>(
            [this](Moved done, const Pieces& from) { WriteSome(from, std::move(done)); }, token, PiecesOf(buffers));
    }

    template <class Token>
    auto async_handshake(handshake_type side, Token&& token) {
        return boost::asio::async_initiate<Token, void(boost::system::error_code)>(
            [this](Done done, handshake_type as) { Handshake(as, std::move(done)); }, token, side);
    }

    // How a WebSocket over it closes.
    friend void teardown(boost::beast::role_type role, TlsStream& stream, boost::system::error_code& error);
    template <class Handler>
    friend void async_teardown(boost::beast::role_type role, TlsStream& stream, Handler&& handler) {
        stream.TearDown(role, Done(std::forward<Handler>(handler)));
    }

private:
    struct Layers;

    /// TLS reads into one buffer at a time.
    template <class Buffers>
    static boost::asio::mutable_buffer FirstOf(const Buffers& buffers) {
        for (auto part = boost::asio::buffer_sequence_begin(buffers); part != boost::asio::buffer_sequence_end(buffers);
             ++part) {
            if (const boost::asio::mutable_buffer into(*part); into.size() > 0) return into;
        }
        return {};
    }

    template <class Buffers>
    static Pieces PiecesOf(const Buffers& buffers) {
        Pieces pieces;
        for (auto part = boost::asio::buffer_sequence_begin(buffers);
             part != boost::asio::buffer_sequence_end(buffers) && pieces.count < Pieces::Most; ++part) {
            pieces.parts[pieces.count++] = boost::asio::const_buffer(*part);
        }
        return pieces;
    }

    void ReadSome(boost::asio::mutable_buffer into, Moved done);
    void WriteSome(const Pieces& from, Moved done);
    void Handshake(handshake_type side, Done done);
    void TearDown(boost::beast::role_type role, Done done);

    std::unique_ptr<Layers> layers;
};

}  // namespace net
