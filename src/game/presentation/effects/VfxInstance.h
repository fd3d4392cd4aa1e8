#pragma once

#include "game/Prelude.h"

namespace game {

/// The root of an effect that the hub has built, and plays again and again.
class VfxInstance final : public Component {
public:
    explicit VfxInstance(std::string key) : key(std::move(key)) {}

    void OnCreate() override;
    void OnDisable() override { ++playsEnded; }

    const std::string key;

    /// One that loops plays until it is released.
    bool Manual() const { return manual; }
    bool Expired() const { return !manual && Time::Now() >= endAt; }
    int PlaysEnded() const { return playsEnded; }

    /// From its beginning.
    void Play();
    /// Draws out the emitters whose names begin with "line" along +z.
    void SetLine(float length);
    /// Stops its emission and hides its meshes; particles that are out live on.
    void Finish();

private:
    void ShowMeshes(bool shown);

    float duration = .1f;
    double endAt = 0.;
    bool manual = false;
    int playsEnded = 0;
};

/// One play of an effect. It reads as null once that play is over, even if the effect is playing for someone else.
class VfxHandle {
public:
    VfxHandle() = default;
    explicit VfxHandle(VfxInstance& playing) : instance(playing), play(playing.PlaysEnded()) {}

    VfxInstance* Get() const { return instance && instance->PlaysEnded() == play ? instance.Get() : nullptr; }
    VfxInstance* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<VfxInstance> instance;
    int play = 0;
};

}  // namespace game
