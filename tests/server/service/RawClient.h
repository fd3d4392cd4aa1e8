#pragma once

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

/// A bare TCP connection to a loopback server, for what no HTTP client would send.
class RawClient {
public:
    explicit RawClient(const std::string& url) {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return;
        const int failure = errno;
        close(descriptor);
        throw std::system_error(failure, std::generic_category(), "connecting to " + url);
    }
    RawClient(const RawClient&) = delete;
    ~RawClient() { close(descriptor); }

    int Descriptor() const { return descriptor; }

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes) const { return send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; }

    /// All that comes until the server closes the connection.
    std::string ReadToEnd() const {
        std::string bytes;
        char block[1 << 16];
        for (ssize_t count; (count = recv(descriptor, block, sizeof block, 0)) > 0;) bytes.append(block, count);
        return bytes;
    }

private:
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

}  // namespace test
