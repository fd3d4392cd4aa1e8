/*
 * Masks rude words in a line of chat with two passes, one for Thai and one for English. Both read
 * the same unmasked UTF-16 text and write into one copy of equal length, so an index means the
 * same place in both and neither pass hides letters from the other. Thai is searched in a
 * compacted form whose matches are mapped back to the line, while English is read word by word.
 */
#include "core/chat/ChatFilter.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "core/chat/ChatWords.h"

namespace core {
namespace {

using Units = std::u16string_view;

// MaskEnglish stops joining spelled-out letters once a word is longer than this.
constexpr std::size_t LongestEnglish = 13;
constexpr std::size_t LongestShortThai = 3;
constexpr char16_t RepetitionMark = u'ๆ';

bool IsSeparator(char16_t c) {
    return Units(u" '*,-._\u200B").contains(c);
}

bool IsLatin(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '@' || c == '$';
}

/// The lower-case letter that a word character reads as.
char Leet(char16_t c) {
    // Both signs need their own case, since setting bit 0x20 lower-cases only real letters.
    if (c == '$') return 's';
    return c == '@' ? 'a' : static_cast<char>(c | 0x20);
}

/// Past the end reads as a character of no class.
char16_t At(Units text, std::size_t index) {
    return index < text.size() ? text[index] : u'\0';
}

template <class String>
String Collapse(String word) {
    word.erase(std::unique(word.begin(), word.end()), word.end());
    return word;
}

/// A line's Thai with its separators and repeated letters dropped and everything else a "|".
struct CompactThai {
    // Repeats are dropped even across separators: "กก-ข" becomes "กข" with origins 0 and 3. The
    // "|" keeps Thai on either side of other text from joining into a word.
    explicit CompactThai(Units text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (IsSeparator(text[i]) || (base::IsThai(text[i]) && letters.ends_with(text[i]))) continue;
            letters += base::IsThai(text[i]) ? text[i] : u'|';
            origins.push_back(i);
        }
    }

    std::u16string letters;
    std::vector<std::size_t> origins;  // Where in the line each letter stood.
};

std::vector<bool> ProtectedLetters(Units letters) {
    std::vector<bool> isProtected(letters.size());
    for (const Units allowed : ChatWords::ThaiAllowed) {
        // The line's letters are already collapsed, so the allowed word must be too, or a doubled
        // letter in it would never match.
        const std::u16string word = Collapse(std::u16string(allowed));
        for (auto at = letters.find(word); at != Units::npos; at = letters.find(word, at + 1)) {
            std::fill_n(isProtected.begin() + static_cast<std::ptrdiff_t>(at), word.size(), true);
        }
    }
    return isProtected;
}

// Looks at the line itself, not the compacted letters, so a separator next to the word counts as a
// gap. A repetition mark after it does not make it part of a longer word.
bool StandsApart(Units text, std::size_t begin, std::size_t end) {
    if (begin > 0 && base::IsThai(text[begin - 1])) return false;
    return !base::IsThai(At(text, end)) || At(text, end) == RepetitionMark;
}

void MaskThai(Units text, std::u16string& masked) {
    const auto [letters, origins] = CompactThai(text);
    const std::vector<bool> isProtected = ProtectedLetters(letters);
    for (const Units word : ChatWords::ThaiWords) {
        for (auto at = letters.find(word); at != Units::npos;) {
            const std::size_t begin = origins[at];
            // The loop below starts on the last letter itself, so `end` always moves past it, and
            // past any repeats of it.
            std::size_t end = origins[at + word.size() - 1];
            while (At(text, end) == word.back()) ++end;

            // Only the match's first letter is checked for protection, so the same word elsewhere
            // in the line is still masked.
            const bool rude = !isProtected[at] && (word.size() > LongestShortThai || StandsApart(text, begin, end));
            if (rude) masked.replace(begin, end - begin, end - begin, u'*');
            at = letters.find(word, at + (rude ? word.size() : 1));
        }
    }
}

/// Whether the separator at `index` has a lone letter on either side, as in a word that is spelled out.
bool JoinsSingleLetters(Units text, std::size_t wordStart, std::size_t index) {
    // `index` is just past a letter. The first test also keeps `index - 2` from running below zero
    // at the start of the line. In "a.b.c" both dots join, but in "a.bc" the dot does not.
    const bool loneBefore = index - 1 == wordStart || !IsLatin(text[index - 2]);
    const bool loneAfter = IsLatin(At(text, index + 1)) && !IsLatin(At(text, index + 2));
    return IsSeparator(At(text, index)) && loneBefore && loneAfter;
}

bool IsRudeEnglish(const std::string& word) {
    // The word is tried as typed first, because collapsing would break those spelled with a double
    // letter.
    return base::Contains(ChatWords::EnglishWords, word) || base::Contains(ChatWords::EnglishWords, Collapse(word));
}

void MaskEnglish(Units text, std::u16string& masked) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t begin = at;
        std::string word;
        while (IsLatin(At(text, at))) {
            word += Leet(text[at++]);
            if (word.size() <= LongestEnglish && JoinsSingleLetters(text, begin, at)) ++at;
        }
        if (IsRudeEnglish(word)) masked.replace(begin, at - begin, at - begin, u'*');
    }
}

}  // namespace

std::string ChatFilter::Mask(std::string_view text) {
    const std::u16string units = base::ToUtf16(text);
    std::u16string masked = units;
    MaskThai(units, masked);
    MaskEnglish(units, masked);
    // Unchanged text is returned as it came, not converted back, so HasRudeWords cannot mistake a
    // conversion difference for a masked word.
    return masked == units ? std::string(text) : base::ToUtf8(masked);
}

}  // namespace core
