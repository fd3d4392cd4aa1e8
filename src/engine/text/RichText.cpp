/*
 * Splits a tagged text into plain text and spans in one pass over its bytes. Parse offers what
 * stands between angle brackets to OpenTags; a tag that is taken begins a new span at the present
 * end of the plain text, and anything else is copied byte by byte. Each span is worked out anew
 * from all open tags, so it needs nothing from the span before it.
 */
#include "engine/text/RichText.h"

#include <charconv>

namespace engine {
namespace {

constexpr int LargestSize = 500;

std::optional<float> ParseSize(std::string_view digits) {
    int size = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), size);
    // The number must take up the whole value: 20 is read, while 20px, 0 and 501 are refused.
    if (error != std::errc() || end != digits.end() || size < 1 || size > LargestSize) return std::nullopt;
    return size;
}

/// The tags that are open, the innermost last.
class OpenTags {
public:
    /// False when this is no tag.
    bool Take(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

    RichText::Span SpanFrom(std::size_t begin) const {
        RichText::Span span{.begin = begin};
        // Goes from the outermost tag to the innermost, so the innermost colour and size win,
        // while bold and italic add up.
        for (const auto& [name, color, size] : tags) {
            span.bold |= name == "b";
            span.italic |= name == "i";
            if (color) span.color = color;
            if (size) span.size = size;
        }
        return span;
    }

private:
    struct Tag {
        std::string_view name;
        std::optional<Color> color = {};
        std::optional<float> size = {};
    };

    bool Open(std::string_view text) {
        // Without an equals sign the name is the whole text, and equals + 1 wraps round to 0, so a
        // bare size is itself read as a number and refused.
        const std::size_t equals = text.find('=');
        Tag tag{text.substr(0, equals)};
        if (tag.name == "color") tag.color = Color::Parse(text.substr(equals + 1));
        if (tag.name == "size") tag.size = ParseSize(text.substr(equals + 1));
        if (text != "b" && text != "i" && !tag.color && !tag.size) return false;
        tags.push_back(tag);
        return true;
    }

    bool Close(std::string_view name) {
        // Tags may overlap: closing b after opening b and then i removes only b, and what follows
        // stays italic. A reverse iterator's base lies one element further on, hence the step
        // before it is turned round.
        const auto innermost = std::ranges::find(tags.rbegin(), tags.rend(), name, &Tag::name);
        if (innermost == tags.rend()) return false;
        tags.erase(std::next(innermost).base());
        return true;
    }

    std::vector<Tag> tags;
};

}  // namespace

RichText RichText::Parse(std::string_view tagged) {
    // Starts with one plain span at 0, so that text before the first tag has a span too.
    RichText text = Literal("");
    OpenTags open;
    for (std::size_t at = 0; at < tagged.size(); ++at) {
        const std::size_t end = tagged[at] == '<' ? tagged.find('>', at) : tagged.npos;
        if (end != tagged.npos && open.Take(tagged.substr(at + 1, end - at - 1))) {
            text.spans.push_back(open.SpanFrom(text.plain.size()));
            at = end;
        } else {
            text.plain += tagged[at];
        }
    }
    return text;
}

}  // namespace engine
