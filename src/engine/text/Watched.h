#pragma once

#include <cstdint>

namespace engine {

/// A number that grows whenever something has changed.
using Revision = std::uint64_t;

/// Notices changes in public fields by comparing them with how they were when last looked at.
template <class T>
class Watched {
public:
    Revision Look(const T& now) {
        if (revision == 0 || !(seen == now)) {
            seen = now;
            ++revision;
        }
        return revision;
    }

private:
    T seen{};
    Revision revision = 0;
};

}  // namespace engine
