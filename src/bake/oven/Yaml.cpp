/*
 * Turns YAML text into a tree of engine::Value that keeps source lines. yaml-cpp parses the text,
 * then Convert walks the nodes, going through MapValue for maps, while ScalarValue picks a type
 * for plain text. Faults travel as a YAML::Exception with a mark, which ParseYaml turns into an
 * error that names file and line.
 */
#include "bake/oven/Yaml.h"

#include <charconv>
#include <set>

#include <yaml-cpp/yaml.h>

namespace bake {
namespace {

using engine::SourcePlace;
using engine::Value;

/// An anchor can hold itself, and then there is no end to it.
constexpr int DeepestNesting = 60;

// Gives a number only when the whole text is a finite one: "12px", "inf", empty text and an
// integer too big for the type give nothing.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The order of the tries decides the type: 12 is an integer, 1.5 fails as one and becomes a
// double, and the rest stays text. yaml-cpp tags quoted scalars "!", so a quoted 12 stays text
// too.
Value ScalarValue(const YAML::Node& node, SourcePlace place) {
    const std::string& text = node.Scalar();
    const bool quoted = node.Tag() == "!";
    if (quoted) return {text, place};
    if (text == "true" || text == "false") return {text == "true", place};
    if (const auto whole = Parse<std::int64_t>(text)) return {*whole, place};
    if (const auto real = Parse<double>(text)) return {*real, place};
    return {text, place};
}

Value Convert(const YAML::Node& node, SourcePlace place, int depth);

// A key that the map already holds keeps its value, so keys above the `<<` win, as do the earlier
// maps of a merged list.
void Merge(const Value& merged, Value& map, const YAML::Mark& mark) {
    if (const auto* several = merged.As<Value::List>()) {
        for (const Value& one : *several) Merge(one, map, mark);
        return;
    }
    if (!merged.As<Value::Map>()) throw YAML::Exception(mark, "only maps can be merged");
    for (const auto& [key, value] : *merged.As<Value::Map>()) {
        if (!map.Find(key)) map.Set(key, value);
    }
}

Value MapValue(const YAML::Node& node, SourcePlace place, int depth) {
    Value map{Value::Map{}, place};
    std::set<std::string> seen;
    for (const auto& entry : node) {
        const std::string& key = entry.first.Scalar();
        const YAML::Mark mark = entry.first.Mark();
        // Tested before keys with "_" are dropped, so a second `_shared` is refused as well.
        if (!seen.insert(key).second) throw YAML::Exception(mark, fmt::format("\"{}\" is given twice", key));
        // Shader properties begin with "_" too, followed by a capital.
        if (key.starts_with('_') && !std::isupper(static_cast<unsigned char>(key[1]))) continue;

        Value value = Convert(entry.second, place, depth + 1);
        // A value left blank is blamed on the line of its key.
        if (value.IsNull()) value.place.line = mark.line + 1;
        if (key == "<<") {
            Merge(value, map, mark);
        } else {
            map.Set(key, std::move(value));
        }
    }
    return map;
}

Value Convert(const YAML::Node& node, SourcePlace place, int depth) {
    if (depth > DeepestNesting) throw YAML::Exception(node.Mark(), "nested too deeply");
    place.line = std::max(node.Mark().line + 1, 1);
    if (node.IsScalar()) return ScalarValue(node, place);
    if (node.IsMap()) return MapValue(node, place, depth);
    if (!node.IsSequence()) return {{}, place};

    Value::List list;
    for (const YAML::Node& item : node) list.push_back(Convert(item, place, depth + 1));
    return {std::move(list), place};
}

}  // namespace

base::Result<Value> ParseYaml(const std::string& text, std::string_view file) {
    try {
        return Convert(YAML::Load(text), SourcePlace::In(file), 0);
    } catch (const YAML::Exception& error) {
        return base::Fail("{}", SourcePlace::In(file, error.mark.line + 1).Blame(error.msg));
    }
}

}  // namespace bake
