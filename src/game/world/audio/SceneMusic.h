#pragma once

#include "game/world/audio/GameAudio.h"

namespace game {

/// Picks a world scene's music once a second. The piece plays on after the scene, until another is asked for.
class SceneMusic : public Component {
public:
    /// Gives every world scene its chooser.
    static void Init();

    void OnStart() override { Run(KeepChoosing()); }

protected:
    explicit SceneMusic(float firstFadeSeconds) : firstFadeSeconds(firstFadeSeconds) {}

    virtual GameAudio::Clip Choose(bool night) = 0;

private:
    Routine KeepChoosing();

    float firstFadeSeconds;
};

/// The capital's: by day, by night, and in the wild fields east of the town.
class CityMusic final : public SceneMusic {
public:
    CityMusic() : SceneMusic(4.f) {}

private:
    GameAudio::Clip Choose(bool night) override;

    bool wild = false;
};

/// The forest's and the volcano's: by day and by night.
class ForestMusic final : public SceneMusic {
public:
    ForestMusic() : SceneMusic(3.f) {}

private:
    GameAudio::Clip Choose(bool night) override;
};

}  // namespace game
