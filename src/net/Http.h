#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "base/Result.h"
#include "base/Task.h"
#include "net/NetworkFailure.h"

namespace net {

/// Follows and cancels a request in flight, from any thread.
struct Transfer {
    std::atomic<std::int64_t> receivedBytes = 0;
    std::atomic<std::int64_t> expectedBytes = 0;  // 0 until the server has told.
    std::stop_source cancellation;

    void Cancel() { cancellation.request_stop(); }
};

/// A GET, or a POST of JSON when it has a body. Only http and https addresses are followed.
struct HttpRequest {
    std::string url;
    std::optional<std::string> body;
    std::string bearerToken;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);  // Zero: for as long as bytes keep coming.
    std::size_t mostBytes = 8 << 20;
    std::shared_ptr<Transfer> transfer;
};

/// A server's answer, whatever its status.
struct HttpResponse {
    int status = 0;
    std::string body;

    bool Succeeded() const { return status >= 200 && status < 300; }
};

/// Blocks until the answer has come. Each thread keeps its connections open for its next request.
base::Result<HttpResponse> SendAndWait(const HttpRequest& request);

/// The same, but for the body alone: a status outside 2xx is an error.
base::Result<std::string> GetAndWait(const HttpRequest& request);

/// Sends in the background. A request in flight is given up when the process exits.
base::Task<HttpResponse> Send(HttpRequest request);

/// The body at `url`; a status outside 2xx is an error.
base::Task<std::string> Get(std::string url, std::chrono::milliseconds timeout);

/// A large file to fetch.
struct DownloadRequest {
    std::string url;
    std::filesystem::path file;
    std::string sha256 = {};  // Checked when given.
    std::size_t mostBytes = 1 << 30;
    std::shared_ptr<Transfer> transfer = {};
};

/// Replaces the file only once all of it has come and proved sound.
base::Task<> Download(DownloadRequest request);

}  // namespace net
