/*
 * Turns the text of a request into a JSON object and reads typed fields from it, within limits
 * that the caller sets. After Parse, the readers do not fail one by one: Find hands them the field
 * or a shared null, and a value that does not fit goes to NoteFault while the reader returns an
 * empty one. An empty text or a zero can also be a real value, so only Checked tells whether the
 * values may be used.
 */
#include "server/web/Arguments.h"

#include "net/Protocol.h"

namespace server {
namespace {

using net::ErrorCodes::InvalidParameters;

// An object takes time in the square of its keys to parse. A whole player record has a fraction of this many.
constexpr std::ptrdiff_t MostKeys = 4096;

// The limit counts bytes, not letters. A NUL is refused at any length, as code that takes C
// strings would see the text end there.
bool IsText(const base::Json& value, std::size_t mostBytes) {
    const auto* text = value.get_ptr<const std::string*>();
    return text && text->size() <= mostBytes && !text->contains('\0');
}

}  // namespace

base::Result<Arguments> Arguments::Parse(std::string_view text) {
    // Each key brings a colon, so counting colons bounds the keys before the costly parse. Colons
    // inside texts count too.
    if (std::ranges::count(text, ':') > MostKeys) return Refuse(net::ErrorCodes::TooLarge, "JSON has too many keys");
    auto json = base::ParseJson(text);
    if (!json) return Refuse(InvalidParameters, json.error().message);
    if (!json->is_object()) return Refuse(InvalidParameters, "JSON must be an object");
    Arguments arguments;
    arguments.object = std::move(*json);
    return arguments;
}

std::string Arguments::Text(const char* key, std::size_t mostBytes) {
    const base::Json& value = Find(key);
    if (IsText(value, mostBytes)) return value.get<std::string>();
    NoteFault(key, fmt::format("text of up to {} bytes", mostBytes));
    return {};
}

std::vector<std::string> Arguments::Texts(const char* key, std::size_t mostTexts, std::size_t mostBytes) {
    const base::Json& list = Find(key);
    const auto fits = [&](const base::Json& value) { return IsText(value, mostBytes); };
    if (list.is_array() && list.size() <= mostTexts && std::all_of(list.begin(), list.end(), fits)) return list;
    NoteFault(key, fmt::format("a list of up to {} texts of up to {} bytes", mostTexts, mostBytes));
    return {};
}

std::map<std::string, std::string> Arguments::TextsByKey(const char* key, std::size_t mostKeyBytes,
                                                         std::size_t mostBytes) {
    const base::Json& texts = Find(key);
    bool fits = texts.is_object();
    for (const auto& [name, text] : texts.items()) fits = fits && IsText(name, mostKeyBytes) && IsText(text, mostBytes);
    if (fits) return texts;
    NoteFault(key, fmt::format("an object with keys of up to {} bytes and texts of up to {}", mostKeyBytes, mostBytes));
    return {};
}

std::int64_t Arguments::Integer(const char* key) {
    const base::Json& value = Find(key);
    // A number beyond the signed range is held as unsigned, and 9223372036854775808 would turn
    // negative when converted, so it is a fault.
    const bool tooLarge = value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
    if (value.is_number_integer() && !tooLarge) return value.get<std::int64_t>();
    NoteFault(key, "a whole number");
    return 0;
}

base::Result<> Arguments::Checked() const {
    if (fault) return Refuse(InvalidParameters, *fault);
    return {};
}

const base::Json& Arguments::Find(const char* key) const {
    // Static, so that the returned reference stays valid. Being null, it fails the type check of
    // each reader.
    static const base::Json missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

void Arguments::NoteFault(const char* key, std::string_view wanted) {
    if (!fault) fault = fmt::format("\"{}\" must be {}", key, wanted);
}

Response JsonResponse(const base::Json& json) {
    return {.body = base::JsonText(json)};
}

Response Acknowledgement() {
    return JsonResponse({{"ok", true}});
}

}  // namespace server
