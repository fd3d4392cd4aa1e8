#include "server/progression/Whereabouts.h"

#include "base/Lists.h"
#include "core/TirvastInfo.h"

namespace server {
namespace {

using core::TirvastInfo;

/// Where a new character wakes up.
constexpr std::string_view FirstMap = TirvastInfo::ForestScene;

bool IsWorldMap(std::string_view scene) {
    return base::Contains(TirvastInfo::WorldScenes, scene);
}

/// The events that name where the game goes, by type, and the key of the scene: a bookmark is written as a travel
/// starts, and a visit is told as a map has loaded.
constexpr std::pair<std::string_view, std::string_view> SceneKeys[] = {{"visit", "scene"}, {"prefs", "lastScene"}};

std::string_view Text(const base::Json& object, std::string_view key) {
    const auto value = object.find(key);
    return value != object.end() && value->is_string() ? std::string_view(value->get_ref<const std::string&>()) : "";
}

std::string_view SceneOf(const base::Json& event) {
    if (!event.is_object()) return {};
    const auto* keys = base::Find(SceneKeys, Text(event, "t"), &std::pair<std::string_view, std::string_view>::first);
    return keys ? Text(event, keys->second) : "";
}

}  // namespace

void Whereabouts::Hear(const base::Json& events, std::string_view recorded, base::Ticks now) {
    if (stays.empty()) stays.push_back({std::string(IsWorldMap(recorded) ? recorded : FirstMap)});
    if (!events.is_array()) return;
    for (const base::Json& event : events) Arrive(SceneOf(event), now);
}

void Whereabouts::Arrive(std::string_view scene, base::Ticks now) {
    if (!IsWorldMap(scene) || (!stays.empty() && stays.back().map == scene)) return;
    if (!stays.empty()) stays.back().left = now.count();
    std::erase_if(stays,
                  [&](const Stay& stay) { return stay.map == scene || now - base::Ticks(stay.left) > JustLeft; });
    stays.push_back({std::string(scene)});
}

bool Whereabouts::MayBeIn(std::string_view scene, base::Ticks now) const {
    return std::ranges::any_of(stays, [&](const Stay& stay) {
        return stay.map == scene && (stay.left == 0 || now - base::Ticks(stay.left) <= JustLeft);
    });
}

void Whereabouts::EnterDungeon(std::string_view room, base::Ticks now) {
    if (room == dungeon && SeenInDungeon()) return;
    dungeon = room;
    fightSince = now.count();
}

}  // namespace server
