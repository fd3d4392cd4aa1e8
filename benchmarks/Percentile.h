/*
 * Sorts a copy of the samples and picks one at a rounded-down rank; an empty list throws.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace bench {

inline double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

inline double Median(std::vector<double> values) {
    return Percentile(std::move(values), 50);
}

}  // namespace bench
