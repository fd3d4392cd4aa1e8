/*
 * Looks the music record up on first use and keeps it for later calls.
 */
#include "game/world/audio/MusicLibrary.h"

namespace game {

const MusicLibrary& MusicLibrary::Get() {
    auto& cached = Service<std::shared_ptr<MusicLibrary>>();
    if (!cached) cached = Assets::Find<MusicLibrary>("MusicLibrary");
    // The empty library is kept too, so the search is not repeated. Its clips are null, and
    // GameAudio::PlayMusic ignores those.
    if (!cached) cached = std::make_shared<MusicLibrary>();
    return *cached;
}

void MusicLibrary::Describe(Fields& fields) {
    fields.Required("titleTheme", titleTheme);
    fields.Required("loading", loading);
    fields.Required("capitalDay", capitalDay);
    fields.Required("capitalNight", capitalNight);
    fields.Required("wildFields", wildFields);
    fields.Required("secretForest", secretForest);
    fields.Required("secretForestNight", secretForestNight);
}

}  // namespace game
