/*
 * Converts between `Value` and JSON and looks after the places that complaints name. Baked JSON
 * carries the file and line under two extra keys, which `FromJson` takes out of the data and turns
 * into places, and which `BakedJson` puts in again. Plain JSON has neither.
 */
#include "engine/fields/Value.h"

#include <mutex>
#include <set>

#include "base/Json.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Entity.h"

namespace engine {
namespace {

using base::Json;

// Content cannot use these two names for fields of its own: `FromJson` drops them from each map.
constexpr const char* FileKey = "@file";
constexpr const char* LineKey = "@line";

Value FromJson(const Json& json, SourcePlace place) {
    if (json.is_boolean()) return {json.get<bool>(), place};
    // Must come before the test for any number, which is true for whole ones too; they would turn
    // into doubles, and integral fields would refuse them.
    if (json.is_number_integer()) return {json.get<std::int64_t>(), place};
    if (json.is_number()) return {json.get<double>(), place};
    if (json.is_string()) return {json.get<std::string>(), place};
    if (json.is_array()) {
        Value::List list;
        for (const Json& item : json) list.push_back(FromJson(item, place));
        return {std::move(list), place};
    }
    if (!json.is_object()) return {{}, place};

    // The file comes before the line, because `In` sets the line back to 1.
    if (const auto file = json.find(FileKey); file != json.end() && file->is_string())
        place = SourcePlace::In(file->get<std::string>());
    if (const auto line = json.find(LineKey); line != json.end() && line->is_number_integer()) place.line = *line;
    Value::Map map;
    for (auto item = json.begin(); item != json.end(); ++item) {
        if (item.key() != FileKey && item.key() != LineKey) map.push_back({item.key(), FromJson(*item, place)});
    }
    return {std::move(map), place};
}

// Visits the alternatives of a `Value`; those without an overload of their own, such as bools,
// numbers and text, go through `plain`.
struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& plain) const { return plain; }
    Json operator()(const std::shared_ptr<Asset>& asset) const { return asset ? Json(asset->Path()) : Json(); }

    Json operator()(const Ref<Object>& target) const {
        // A component is named by the path of its entity. What is not a component is taken for an
        // `Entity` without a check, and a null reference becomes a JSON null.
        if (const auto* component = dynamic_cast<Component*>(target.Get())) return component->Owner().Path();
        return target ? Json(static_cast<Entity&>(*target).Path()) : Json();
    }

    Json operator()(const Value::List& list) const {
        Json json = Json::array();
        for (const Value& item : list) json.push_back(Of(item));
        return json;
    }

    Json operator()(const Value::Map& map) const {
        Json json = Json::object();
        for (const auto& [key, value] : map) json[key] = Of(value);
        return json;
    }

    Json Of(const Value& value) const {
        Json json = std::visit(*this, value.data);
        if (keepsLines && json.is_object()) json[LineKey] = value.place.line;
        return json;
    }

    bool keepsLines;
};

}  // namespace

SourcePlace SourcePlace::In(std::string_view file, int line) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(mutex);
    // The nodes of a set stay where they are as it grows, so the view of the name remains valid.
    // The lock lets several threads ask for places at once.
    return {*names.emplace(file).first, line};
}

std::string SourcePlace::Blame(std::string_view reason) const {
    return file.empty() ? std::string(reason) : fmt::format("{}:{}: {}", file, line, reason);
}

// Searches in order, and the first entry with the key wins. The pointer lasts only until the map
// is changed.
const Value* Value::Find(std::string_view key) const {
    const Map* map = As<Map>();
    if (!map) return nullptr;
    const auto found = std::ranges::find(*map, key, &Entry::key);
    return found == map->end() ? nullptr : &found->value;
}

void Value::Set(std::string_view key, Value value) {
    // Whatever else was held is discarded. A key that is present keeps its position and gets the
    // new value; a new one goes to the end.
    Map& map = As<Map>() ? std::get<Map>(data) : data.emplace<Map>();
    const auto found = std::ranges::find(map, key, &Entry::key);
    (found == map.end() ? map.emplace_back(std::string(key)) : *found).value = std::move(value);
}

base::Result<Value> ParseBakedValue(std::string_view json) {
    const auto parsed = base::ParseJson(json);
    if (!parsed) return base::Fail(parsed);
    return FromJson(*parsed, {});
}

std::string BakedJson(const Value& value) {
    Json json = ToJson{.keepsLines = true}.Of(value);
    // Needed on the outermost map only, since `FromJson` passes the file down to the maps inside.
    if (json.is_object()) json[FileKey] = value.place.file;
    return base::JsonText(json);
}

std::string PlainJson(const Value& value) {
    return base::JsonText(ToJson{.keepsLines = false}.Of(value));
}

}  // namespace engine
