#pragma once

#include <string_view>

/// Makes a struct a record, which base/JsonRecord.h reads and writes. The listed fields are its keys, in this order.
///
///     struct ItemStack {
///         std::string id;
///         int count = 0;
///
///         RECORD_FIELDS(id, count)
///     };
#define RECORD_FIELDS(...)                                       \
    static constexpr std::string_view FieldNames = #__VA_ARGS__; \
    void VisitFields(auto&& visit) {                             \
        visit(__VA_ARGS__);                                      \
    }                                                            \
    void VisitFields(auto&& visit) const {                       \
        visit(__VA_ARGS__);                                      \
    }
