// The game's HTTP client in the web build, through the page's fetch. A page cannot wait for an answer, so only the
// requests that end later, as tasks, are here; the page's events complete them on the main thread.
#include "net/Http.h"

#include "net/DownloadedFile.h"
#include "net/Url.h"
#include "net/web/PageFetch.h"

namespace net {
namespace {

/// Ends with the page's answer.
base::Task<HttpResponse> Fetch(const HttpRequest& request) {
    base::Promise<HttpResponse> promise;
    if (!IsWebAddress(request.url)) {
        promise.Complete(std::unexpected(base::Error{"The address is not a web address", NetworkFailure}));
        return promise.GetTask();
    }
    const std::shared_ptr<Transfer> transfer = request.transfer ? request.transfer : std::make_shared<Transfer>();
    const PageFetchRequest asked{.url = request.url,
                                 .body = request.body,
                                 .bearerToken = request.bearerToken,
                                 .timeout = request.timeout,
                                 .mostBytes = static_cast<std::int64_t>(request.mostBytes)};
    // The page tells of each part of the answer as it comes, and that is when a cancellation is heeded.
    const auto started = std::make_shared<int>(0);
    *started = PageFetch::Start(
        asked, {.progress =
                    [transfer, started](std::int64_t received, std::int64_t expected) {
                        transfer->receivedBytes = received;
                        transfer->expectedBytes = expected;
                        if (transfer->cancellation.stop_requested()) PageFetch::Cancel(*started);
                    },
                .done =
                    [promise](base::Result<PageFetchAnswer> answer) {
                        if (!answer) return promise.Complete(base::Fail(answer));
                        promise.Complete(HttpResponse{.status = answer->status, .body = std::move(answer->body)});
                    }});
    if (transfer->cancellation.stop_requested()) PageFetch::Cancel(*started);
    return promise.GetTask();
}

base::Task<std::string> BodyOf(base::Task<HttpResponse> sent) {
    auto response = co_await sent;
    if (!response) co_return base::Fail(response);
    if (!response->Succeeded()) co_return base::Fail("HTTP {}", response->status);
    co_return std::move(response->body);
}

base::Task<> Keep(base::Task<std::string> fetched, DownloadRequest request) {
    const auto bytes = co_await fetched;
    if (!bytes) co_return base::Fail(bytes);
    co_return KeepDownloaded(request, *bytes);
}

}  // namespace

base::Task<HttpResponse> Send(HttpRequest request) {
    return Fetch(request);
}

base::Task<std::string> Get(std::string url, std::chrono::milliseconds timeout) {
    return BodyOf(Fetch({.url = std::move(url), .timeout = timeout}));
}

base::Task<> Download(DownloadRequest request) {
    const HttpRequest asked{
        .url = request.url, .timeout = {}, .mostBytes = request.mostBytes, .transfer = request.transfer};
    return Keep(BodyOf(Fetch(asked)), std::move(request));
}

}  // namespace net
