/*
 * Splits a command into words by moving a view over the caller's text, which must therefore
 * outlive it. The number readers are built on the word takers, and all failures end in Misread.
 */
#include "drive/Words.h"

#include <charconv>
#include <utility>

#include "base/Text.h"
#include "engine/platform/Screen.h"

namespace test {
namespace {

/// Thirty years of seconds, which the clocks can add without overflowing.
constexpr double LargestNumber = 1e9;

// The whole word must be a number, so "12px" is refused. The negated comparison also turns away
// NaN, which compares false with everything.
std::optional<double> NumberIn(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || !(std::abs(number) <= LargestNumber)) return std::nullopt;
    return number;
}

}  // namespace

Words::Words(std::string_view line) : rest(base::Trim(line)) {}

std::string_view Words::TakeFirst() {
    const std::string_view all = TakeRest(), word = all.substr(0, all.find(' '));
    rest = base::Trim(all.substr(word.size()));
    return word;
}

std::string_view Words::TakeLast() {
    // With no space left, rfind gives npos, and adding one wraps to 0, so the whole rest is the
    // word.
    const std::string_view all = TakeRest(), word = all.substr(all.rfind(' ') + 1);
    rest = base::Trim(all.substr(0, all.size() - word.size()));
    return word;
}

std::string_view Words::TakeRest() {
    if (Empty()) throw Misread();
    return std::exchange(rest, {});
}

bool Words::IsPoint() const {
    Words words = *this;
    return !Empty() && NumberIn(words.TakeFirst()) && NumberIn(words.rest);
}

double Words::TakeNumber() {
    const std::optional<double> number = NumberIn(TakeFirst());
    return number ? *number : throw Misread();
}

double Words::TakeSeconds() {
    const double seconds = TakeNumber();
    return seconds >= 0 ? seconds : throw Misread();
}

std::optional<double> Words::TakeLastSeconds() {
    // Tried on a copy, so a name at the end stays untaken. A negative last number still throws, in
    // TakeSeconds.
    if (!rest.contains(' ') || !NumberIn(Words(rest).TakeLast())) return std::nullopt;
    return Words(TakeLast()).TakeSeconds();
}

engine::Vec2 Words::TakePoint() {
    const double x = TakeNumber(), y = TakeNumber();
    // On a screen 720 high, a picture's y of 100 becomes 620.
    return {x, engine::Screen::Height() - y};
}

}  // namespace test
