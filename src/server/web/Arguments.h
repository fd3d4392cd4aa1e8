#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "server/web/Response.h"

namespace server {

/// The JSON object that a caller sent. Read all that is needed, then ask `Checked` once: a field that is missing, too
/// long or of the wrong type reads as empty and is remembered.
class Arguments {
public:
    static base::Result<Arguments> Parse(std::string_view text);

    std::string Text(const char* key, std::size_t mostBytes);
    std::vector<std::string> Texts(const char* key, std::size_t mostTexts, std::size_t mostBytes);
    std::map<std::string, std::string> TextsByKey(const char* key, std::size_t mostKeyBytes, std::size_t mostBytes);
    std::int64_t Integer(const char* key);

    /// The first fault in what was read.
    base::Result<> Checked() const;

private:
    const base::Json& Find(const char* key) const;
    void NoteFault(const char* key, std::string_view wanted);

    base::Json object;
    std::optional<std::string> fault;
};

Response JsonResponse(const base::Json& json);

/// For a call that has nothing to say but that it was done.
Response Acknowledgement();

}  // namespace server
