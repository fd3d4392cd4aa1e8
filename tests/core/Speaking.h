#pragma once

#include "core/Loc.h"

namespace test {

/// Selects a language for as long as it lives.
class Speaking {
public:
    explicit Speaking(core::Language language) : before(std::exchange(core::Loc::Current, language)) {}
    ~Speaking() { core::Loc::Current = before; }

private:
    core::Language before;
};

}  // namespace test
