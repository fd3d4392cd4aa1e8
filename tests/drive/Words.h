#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vectors.h"

namespace test {

/// The words of a command, taken from either end so that a name in the middle may hold spaces. Taking what is not
/// there throws `Misread`.
class Words {
public:
    struct Misread {};

    explicit Words(std::string_view line);

    std::string_view TakeFirst();
    std::string_view TakeLast();
    std::string_view TakeRest();
    bool Empty() const { return rest.empty(); }
    /// Whether all that is left is two numbers.
    bool IsPoint() const;

    double TakeNumber();
    double TakeSeconds();
    /// The last word, if it is a number and not the only word.
    std::optional<double> TakeLastSeconds();
    /// From a picture's pixels, which count from the top left, to the engine's.
    engine::Vec2 TakePoint();

private:
    std::string_view rest;
};

}  // namespace test
