#pragma once

#include "engine/ui/graphics/UiImage.h"
#include "game/Prelude.h"

namespace game {

/// Fills its rectangle with petals or motes that drift across it for ever.
class Drift final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    struct Flake {
        Ref<engine::UiImage> image;
        /// As shares of the rectangle.
        Vec2 start;
        /// From 0 to 1. A nearer flake is larger and faster.
        float nearness;
        float phase;
    };

    void Place(const Flake& flake, Vec2 area, float seconds) const;

    std::shared_ptr<engine::Sprite> sprite;
    Color color;
    int count = 20;
    /// Of the furthest flake and of the nearest.
    Vec2 sizes{16.f, 40.f};
    Vec2 velocity{-60.f, -40.f};
    /// Degrees a second. Flakes that spin also flutter, and those that do not twinkle.
    float spin = 0.f;

    std::vector<Flake> flakes;
};

}  // namespace game
