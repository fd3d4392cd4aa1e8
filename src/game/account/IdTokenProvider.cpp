/*
 * Opens the site's login page in the browser and waits for the deep link that brings the token
 * back. One `Request` exists at a time, and its promise is completed by whichever comes first: the
 * link, the deadline, a cancel or a failure to open the page. The random `state` goes out in the
 * page's address and must come back in the link.
 */
#include "game/account/IdTokenProvider.h"

#include "base/Guid.h"
#include "base/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "game/account/AuthConfig.h"
#include "net/Url.h"

namespace game {
namespace {

using Result = IdTokenProvider::Result;

constexpr std::string_view LoginPage = "/app-login.html";
constexpr std::string_view ReturnAddress = "tirvast://auth";

/// The latest request. Its first outcome counts, so one that is over ignores whatever comes after.
struct Request {
    void OnDeepLink(const std::string& url) const {
        const std::size_t queryStart = url.find('?');
        // Only this comparison ignores case. The query is parsed from the untouched address,
        // because the token and `state` must keep theirs.
        if (queryStart == std::string::npos || !base::ToLower(url).starts_with(ReturnAddress)) return;
        net::Query query = net::ParseQuery(url.substr(queryStart));
        if (query["s"] != state) return;
        if (!query["token"].empty()) return pending.Complete(Result{.Token = query["token"]});
        // An answer without a token counts as cancelled, with the page's own error text if it sent
        // one.
        pending.Complete(Result{.Error = query.contains("error") ? query["error"] : "cancelled", .Cancelled = true});
    }

    void WatchTheClock() const {
        if (Time::Real() >= deadline && !pending.GetTask().Done())
            pending.Complete(Result{.Error = Loc::T("หมดเวลา ลองใหม่อีกครั้ง", "Timed out. Try again")});
    }

    base::Promise<Result> pending;
    /// Tells the answer to this request from a stale or a forged one.
    std::string state = base::NewGuid();
    double deadline = Time::Real() + IdTokenProvider::TimeoutSeconds;
    Subscriptions subscriptions;
};

std::string PageUrl(net::IdentityProvider provider, std::string_view state) {
    return fmt::format("{}{}?p={}&ret={}&s={}&lang={}", engine::Platform::Current().siteUrl, LoginPage,
                       net::ProviderKey(provider), net::EscapeUrl(ReturnAddress), state, Loc::T("th", "en"));
}

}  // namespace

Task<Result> IdTokenProvider::RequestAsync(net::IdentityProvider provider) {
    // Refused before `Cancel`, so asking for a provider that is not set up leaves a running
    // request alone.
    if (!AuthConfig::Configured(provider)) {
        const base::Promise<Result> refused;
        refused.Complete(Result{.Error = Loc::T("ยังไม่ได้ตั้งค่าล็อกอิน ", "Login not set up for ") +
                                         std::string(base::EnumName(provider))});
        return refused.GetTask();
    }
    // Completes the former promise before the request is replaced, so whoever awaits it gets an
    // answer.
    Cancel();
    Request& request = Service<Request>() = {};
    // Both subscriptions are in place before the page opens, so a quick answer is not missed.
    request.subscriptions +=
        engine::Application::Current().DeepLinkOpened.Subscribe(std::bind_front(&Request::OnDeepLink, &request));
    request.subscriptions +=
        World::Current().At(engine::FramePhase::Loading).Subscribe(std::bind_front(&Request::WatchTheClock, &request));

    const auto opened = engine::Application::OpenUrl(PageUrl(provider, request.state));
    // The returned task is then already done, and a later link or timeout changes nothing.
    if (!opened) request.pending.Complete(Result{.Error = opened.error().message});
    return request.pending.GetTask();
}

void IdTokenProvider::Cancel() {
    Service<Request>().pending.Complete(Result{.Cancelled = true});
}

}  // namespace game
