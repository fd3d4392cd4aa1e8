/*
 * Runs HTTP requests through libcurl, blocking in SendAndWait and on a background thread in Send,
 * Get and Download. An Exchange sets up one request, drives it on its thread's multi handle and
 * gathers the body in memory, while the shared Transfer reports progress and carries cancellation.
 * Failures of the transfer become errors with the NetworkFailure code, whereas a status such as
 * 404 is still an answer, which GetAndWait alone turns into an error. Download builds on
 * GetAndWait and hands the bytes to KeepDownloaded.
 */
#include "net/Http.h"

#include <curl/curl.h>

#include "net/DownloadedFile.h"
#include "net/Url.h"

namespace net {
namespace {

constexpr long ConnectSeconds = 10;
constexpr long StalledSeconds = 30;
constexpr long MostRedirects = 5;
constexpr int PollMilliseconds = 1000;

// Before main, so that the TLS library is torn down only after the last background thread has ended.
[[maybe_unused]] const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);

using Easy = std::unique_ptr<CURL, decltype([](CURL* easy) { curl_easy_cleanup(easy); })>;
using Multi = std::unique_ptr<CURLM, decltype([](CURLM* multi) { curl_multi_cleanup(multi); })>;
using Headers = std::unique_ptr<curl_slist, decltype([](curl_slist* list) { curl_slist_free_all(list); })>;

// Our own words: sign-in tells a wrong password from a dead network by the message.
std::string_view Describe(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return "The address is not a web address";
        case CURLE_COULDNT_RESOLVE_HOST: return "The server's name is unknown";
        case CURLE_COULDNT_CONNECT: return "The server cannot be reached";
        case CURLE_OPERATION_TIMEDOUT: return "The request timed out";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION: return "No secure connection could be made";
        // Receive causes this error itself when a body would pass the request's limit.
        case CURLE_WRITE_ERROR: return "The answer is too large";
        case CURLE_ABORTED_BY_CALLBACK: return "The request was cancelled";
        default: return "The connection was lost";
    }
}

/// One request and the answer as it comes.
class Exchange {
public:
    explicit Exchange(const HttpRequest& request)
        : request(request), transfer(request.transfer ? request.transfer : std::make_shared<Transfer>()) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began on https may not be redirected down to http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
        // A POST is not sent on to another address. Its redirect comes back as a 3xx status, which
        // does not count as success.
        Set(CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        // Requests run on several threads, where libcurl must not use signals for its timeouts.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // Less than one byte a second for StalledSeconds ends the transfer. When the timeout is
        // zero, which libcurl takes as no limit, this is what stops a dead download.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, StalledSeconds);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (IsLoopback(request.url)) Set(CURLOPT_PROXY, "");
        if (!request.bearerToken.empty()) AddHeader("Authorization: Bearer " + request.bearerToken);
        if (request.body) Attach(*request.body);
    }

    base::Result<HttpResponse> Run() {
        // The multi handle owns the connection cache, so it is kept for the thread's lifetime
        // though it drives one request at a time.
        thread_local const Multi connections(curl_multi_init());
        curl_multi_add_handle(connections.get(), easy.get());
        const CURLcode outcome = Drive(connections.get());
        // The multi handle outlives this exchange, so the easy handle has to leave it before being
        // cleaned up.
        curl_multi_remove_handle(connections.get(), easy.get());
        if (outcome != CURLE_OK) return std::unexpected(base::Error{std::string(Describe(outcome)), NetworkFailure});

        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse{static_cast<int>(status), std::move(body)};
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void AddHeader(const std::string& header) {
        // Appending returns the head of the list. The pointer lets go of it first, since reset
        // would otherwise free the very list it is given.
        headers.reset(curl_slist_append(headers.release(), header.c_str()));
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void Attach(const std::string& json) {
        AddHeader("Content-Type: application/json");
        // Stops libcurl from sending "Expect: 100-continue" and waiting for a reply before a
        // larger body.
        AddHeader("Expect:");
        // libcurl keeps this pointer without copying the text, so the request has to outlive Run.
        Set(CURLOPT_POSTFIELDS, json.data());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json.size()));
    }

    CURLcode Drive(CURLM* multi) {
        const auto wake = [multi] { curl_multi_wakeup(multi); };
        const std::stop_token exiting = base::MainThread::Exiting();
        const std::stop_token cancelled = transfer->cancellation.get_token();
        // The callbacks cut a poll short, so a stop need not wait out PollMilliseconds. They
        // unregister on return, before the multi handle can be used for another request.
        const std::stop_callback onExit(exiting, wake);
        const std::stop_callback onCancel(cancelled, wake);
        while (!exiting.stop_requested() && !cancelled.stop_requested()) {
            int count = 0;
            if (curl_multi_perform(multi, &count) != CURLM_OK) return CURLE_RECV_ERROR;
            if (const CURLMsg* done = curl_multi_info_read(multi, &count)) return done->data.result;
            curl_multi_poll(multi, nullptr, 0, PollMilliseconds, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* exchange) {
        Exchange& self = *static_cast<Exchange*>(exchange);
        // Checked before appending, so the body never grows past the limit: with the default of 8
        // << 20, exactly 8388608 bytes pass and one more fails.
        if (self.body.size() + count > self.request.mostBytes) return CURL_WRITEFUNC_ERROR;
        self.body.append(bytes, count);

        curl_off_t expected = 0;
        curl_easy_getinfo(self.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // libcurl gives -1 while the length is unknown, which becomes 0 here.
        self.transfer->expectedBytes = std::max<curl_off_t>(expected, 0);
        self.transfer->receivedBytes = std::ssize(self.body);
        return count;
    }

    const HttpRequest& request;
    std::shared_ptr<Transfer> transfer;
    Headers headers;
    // Declared after the headers, so it is destroyed before the list it points to.
    Easy easy{curl_easy_init()};
    std::string body;
};

base::Result<> FetchFile(const DownloadRequest& request) {
    // The zero timeout replaces the default of 30 seconds, which a large file could exceed. The
    // whole file is held in memory until it has been checked.
    const auto bytes =
        GetAndWait({.url = request.url, .timeout = {}, .mostBytes = request.mostBytes, .transfer = request.transfer});
    if (!bytes) return base::Fail(bytes);
    return KeepDownloaded(request, *bytes);
}

}  // namespace

base::Result<HttpResponse> SendAndWait(const HttpRequest& request) {
    return Exchange(request).Run();
}

base::Result<std::string> GetAndWait(const HttpRequest& request) {
    auto response = SendAndWait(request);
    if (!response) return base::Fail(response);
    if (!response->Succeeded()) return base::Fail("HTTP {}", response->status);
    return std::move(response->body);
}

base::Task<HttpResponse> Send(HttpRequest request) {
    // The closure owns the request, because Exchange holds only a reference to it while the work
    // runs.
    return base::InBackground([request = std::move(request)] { return SendAndWait(request); });
}

base::Task<std::string> Get(std::string url, std::chrono::milliseconds timeout) {
    return base::InBackground([url = std::move(url), timeout] { return GetAndWait({.url = url, .timeout = timeout}); });
}

base::Task<> Download(DownloadRequest request) {
    return base::InBackground([request = std::move(request)] { return FetchFile(request); });
}

}  // namespace net
