#pragma once

#include "engine/assets/Record.h"
#include "engine/audio/AudioClip.h"
#include "game/Prelude.h"

namespace game {

/// The game's pieces of music, by what they are for.
class MusicLibrary final : public engine::Record<MusicLibrary> {
public:
    /// Without its record, the game is silent.
    static const MusicLibrary& Get();

    void Describe(Fields& fields);

    std::shared_ptr<engine::AudioClip> titleTheme, loading;
    std::shared_ptr<engine::AudioClip> capitalDay, capitalNight, wildFields;
    std::shared_ptr<engine::AudioClip> secretForest, secretForestNight;
};

}  // namespace game
