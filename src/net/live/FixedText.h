#pragma once

#include "net/live/Wire.h"

namespace net {

/// A text of at most `MostBytes` of UTF-8. A longer one is cut between two characters; one that arrives is refused.
template <std::size_t MostBytes>
class FixedText {
public:
    FixedText() = default;
    FixedText(const std::convertible_to<std::string_view> auto& whole)
        : text(base::ToUtf8(base::ToUtf32(std::string_view(whole)))) {
        if (text.size() <= MostBytes) return;
        std::size_t end = MostBytes;
        while (ContinuesCharacter(text[end])) --end;
        text.resize(end);
    }

    const std::string& Text() const { return text; }
    operator const std::string&() const { return text; }
    bool operator==(const FixedText&) const = default;

private:
    friend struct WireCodec<FixedText>;

    static bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

    std::string text;
};

template <std::size_t MostBytes>
struct WireCodec<FixedText<MostBytes>> {
    static void Write(WireWriter& writer, const FixedText<MostBytes>& fixed) { writer(fixed.text); }
    static void Read(WireReader& reader, FixedText<MostBytes>& fixed) {
        reader(fixed.text);
        reader.Expect(fixed.text.size() <= MostBytes);
    }
};

}  // namespace net
