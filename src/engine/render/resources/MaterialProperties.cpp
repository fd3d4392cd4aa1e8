/*
 * Keeps a shader's values in a list searched by name, and turns it into a content map and back.
 * `Set` replaces a value in place, so a name stands in the list once and keeps its first position.
 * Equality compares that order too.
 */
#include "engine/render/resources/MaterialProperties.h"

#include "engine/fields/Fields.h"

namespace engine {

void MaterialProperties::Set(std::string_view name, const Vec4& value) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) return entries.push_back({std::string(name), value});
    found->value = value;
}

void MaterialProperties::Remove(std::string_view name) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.name == name; });
}

// The pointer leads into the list, so it may dangle after a `Set` that adds a name, a `Remove` or
// a `Clear`.
const Vec4* MaterialProperties::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &found->value;
}

Value FieldCodec<MaterialProperties>::Write(const MaterialProperties& field, bool showing) {
    Value map{Value::Map{}};
    for (const auto& [name, value] : field.Entries()) map.Set(name, FieldCodec<Vec4>::Write(value, showing));
    return map;
}

void FieldCodec<MaterialProperties>::Read(const Value& value, MaterialProperties& field, FieldReader& reader) {
    const auto* map = value.As<Value::Map>();
    if (!map) return reader.Complain(value.place, "expected a map");
    // A value that is not a map has already returned and left the field as it was. A map replaces
    // all the old entries.
    field.Clear();
    for (const auto& [name, item] : *map) {
        const auto readAs = [&](auto property) {
            reader.Read(item, property, name);
            field.Set(name, property);
        };
        // Strings and lists are read as colours, the rest as single numbers, so 0.5 is stored as
        // four times 0.5.
        item.As<std::string>() || item.As<Value::List>() ? readAs(Color{}) : readAs(0.f);
    }
}

}  // namespace engine
