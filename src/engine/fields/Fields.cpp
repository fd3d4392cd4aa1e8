/*
 * Looks up the fields that `Describe` asks for and remembers which values were taken.
 * `RefuseUnknown` must therefore run after `Describe`, or it would refuse fields that are yet to
 * be listed.
 */
#include "engine/fields/Fields.h"

namespace engine {

Fields::Fields(const Value& source, FieldReader& reader) : source(&source), reader(&reader) {
    // Null passes as a map without fields.
    Expect(source.IsNull() || source.As<Value::Map>(), "expected a map of fields");
}

void Fields::Expect(bool holds, std::string_view complaint) {
    if (reader && !holds) reader->Complain(source->place, complaint);
}

const Value* Fields::Take(std::string_view name) {
    return taken.emplace_back(source->Find(name));
}

void Fields::Lacks(std::string_view name) {
    reader->Complain(source->place, fmt::format("\"{}\" is required", name));
}

void Fields::RefuseUnknown() {
    const auto* map = source->As<Value::Map>();
    if (!map) return;
    for (const auto& [key, value] : *map) {
        // Compared by address, not by content, so the source must not change while it is being
        // read.
        if (std::ranges::find(taken, &value) == taken.end())
            reader->Complain(value.place, fmt::format("unknown field \"{}\"", key));
    }
}

}  // namespace engine
