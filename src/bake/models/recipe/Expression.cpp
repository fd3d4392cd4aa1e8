/*
 * Works out a text by recursive descent: sums are made of products, products of factors, and a
 * factor is a number, a variable, a bracket or a negated factor. Each method eats its part from
 * the front of `rest`, while `whole` is kept for the message. Every operation goes through
 * `Combine`, which handles single numbers, lists and colours alike, and any failure ends in
 * `Refuse`.
 */
#include "bake/models/recipe/Expression.h"

#include <charconv>

#include "bake/oven/Refusal.h"
#include "engine/math/Color.h"

namespace bake {
namespace {

using engine::Value;

class Parser {
public:
    // Holds references to the place and the lookup, so both must outlive the parser.
    Parser(std::string_view text, const engine::SourcePlace& place, const VariableLookup& variable)
        : whole(text), rest(text), place(place), variable(variable) {}

    Value Parse() {
        Value value = Sum();
        // Spaces at the end are gone by now, because the last `Take` skipped them before it found
        // no sign. Anything left is a character that no rule accepts.
        if (!rest.empty()) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { Refuse(place, "\"{}\" cannot be worked out", whole); }

    /// The next character if it is one of `choices`, or 0.
    char Take(std::string_view choices) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (rest.empty() || !choices.contains(rest.front())) return 0;
        return std::exchange(rest, rest.substr(1)).front();
    }

    Value Sum() {
        // Looping instead of recursing makes equal signs group from the left: "8 - 3 - 2" is 3,
        // not 7.
        Value value = Product();
        while (const char sign = Take("+-")) value = Combine(value, sign, Product());
        return value;
    }

    Value Product() {
        Value value = Factor();
        while (const char sign = Take("*/")) value = Combine(value, sign, Factor());
        return value;
    }

    Value Factor() {
        // Binds tighter than the signs around it, so "-$width / 2" negates first and halves after.
        if (Take("-")) return Combine({-1.}, '*', Factor());
        if (Take("(")) {
            Value inner = Sum();
            if (!Take(")")) Fail();
            return inner;
        }
        if (Take("$")) {
            const std::string name(rest.begin(),
                                   std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c); }));
            rest.remove_prefix(name.size());
            // A variable that stands alone is returned untouched, so "$name" can hold a word or a
            // map. Only arithmetic demands numbers.
            return variable(name);
        }
        double number = 0;
        // `from_chars` doesn't skip spaces, but the calls of `Take` above have already done so.
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
        if (error != std::errc()) Fail();
        rest = {end, rest.end()};
        return {number, place};
    }

    std::vector<double> NumbersOf(const Value& value) const {
        if (const auto* real = value.As<double>()) return {*real};
        if (const auto* count = value.As<std::int64_t>()) return {static_cast<double>(*count)};
        if (const auto* text = value.As<std::string>()) {
            // A colour turns into three numbers, so arithmetic on it gives a list rather than a
            // text.
            if (const auto color = engine::Color::Parse(*text)) return {color->r, color->g, color->b};
        }
        const auto* list = value.As<Value::List>();
        if (!list || list->empty()) Fail();
        std::vector<double> numbers;
        for (const Value& item : *list) numbers.push_back(NumbersOf(item).front());
        return numbers;
    }

    Value Combine(const Value& left, char sign, const Value& right) const {
        const std::vector<double> lefts = NumbersOf(left), rights = NumbersOf(right);
        // Lists must match in length, but a single number goes with each item: [1, 2, 3] * 2 gives
        // [2, 4, 6].
        if (lefts.size() != rights.size() && lefts.size() > 1 && rights.size() > 1) Fail();
        Value::List results;
        for (std::size_t i = 0; i < std::max(lefts.size(), rights.size()); ++i) {
            const double a = lefts[i % lefts.size()], b = rights[i % rights.size()];
            const double result = sign == '+' ? a + b : sign == '-' ? a - b : sign == '*' ? a * b : a / b;
            // Written as a negated "less than" so that NaN fails too, which covers 0 / 0 as well
            // as the infinity of 1 / 0. It also keeps `llround` within its range.
            if (!(std::abs(result) < Largest)) Fail();
            // Whole results become integers, so that 6 / 2 can serve as a count.
            results.push_back(result == std::round(result) ? Value{std::int64_t{std::llround(result)}, place}
                                                           : Value{result, place});
        }
        return results.size() == 1 ? results.front() : Value{results, place};
    }

    static constexpr double Largest = 1e9;

    std::string_view whole, rest;
    const engine::SourcePlace& place;
    const VariableLookup& variable;
};

}  // namespace

Value Evaluate(std::string_view text, const engine::SourcePlace& place, const VariableLookup& variable) {
    return Parser(text, place, variable).Parse();
}

}  // namespace bake
