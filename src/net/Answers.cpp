/*
 * Turns raw HTTP answers into results: BodyOf sorts success from refusal, and ObjectIn and TextIn
 * read the JSON without trusting its shape.
 */
#include "net/Answers.h"

namespace net {

base::Task<std::string> BodyOf(base::Task<HttpResponse> call) {
    auto response = co_await call;
    if (!response) co_return base::Fail(response);
    if (response->Succeeded()) co_return std::move(response->body);

    const base::Json refusal = ObjectIn(response->body).value_or(base::Json::object());
    const std::string message = TextIn(refusal, "error");
    // A refusal without a JSON message, such as a gateway's HTML page, is reported by its status
    // alone, as "HTTP 502".
    if (message.empty()) co_return base::Fail("HTTP {}", response->status);
    co_return std::unexpected(base::Error{message, TextIn(refusal, "code")});
}

base::Task<> Acknowledged(base::Task<std::string> call) {
    // The content is dropped, but it must still be a JSON object: an answer of [] fails.
    co_return base::WithoutValue(ObjectIn(co_await call));
}

base::Result<base::Json> ObjectIn(const base::Result<std::string>& body) {
    if (!body) return base::Fail(body);
    auto json = base::ParseJson(*body);
    if (!json || !json->is_object()) return UnreadableAnswer();
    return json;
}

std::string TextIn(const base::Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

std::unexpected<base::Error> UnreadableAnswer() {
    return base::Fail("The server's answer cannot be read");
}

}  // namespace net
