#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Result.h"
#include "engine/scene/Ref.h"

namespace engine {

class Asset;

/// A line of a content source.
struct SourcePlace {
    std::string_view file;
    int line = 0;

    /// Keeps one copy of the file's name for good, so that places are cheap to copy.
    static SourcePlace In(std::string_view file, int line = 1);

    /// "file:line: reason"
    std::string Blame(std::string_view reason) const;
};

/// Fields without their types: what a content file holds, and what passes from a component to its copy.
struct Value {
    struct Entry;
    using List = std::vector<Value>;
    using Map = std::vector<Entry>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map, Ref<Object>,
                 std::shared_ptr<Asset>>
        data;
    SourcePlace place = {};

    template <class T>
    const T* As() const {
        return std::get_if<T>(&data);
    }
    bool IsNull() const { return data.index() == 0; }

    /// Null when this is no map or lacks the key.
    const Value* Find(std::string_view key) const;
    /// Makes this a map if it is none.
    void Set(std::string_view key, Value value);
};

struct Value::Entry {
    std::string key;
    Value value;
};

/// Baked JSON keeps its source's name and the line of each map, so that a fault found later can name them.
base::Result<Value> ParseBakedValue(std::string_view json);
std::string BakedJson(const Value& value);

/// Plain JSON, with references as the paths of their targets.
std::string PlainJson(const Value& value);

}  // namespace engine
