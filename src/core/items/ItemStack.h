#pragma once

#include <string>

#include "base/Record.h"

namespace core {

/// Some number of one item.
struct ItemStack {
    std::string id;
    int count = 0;

    RECORD_FIELDS(id, count)
};

}  // namespace core
