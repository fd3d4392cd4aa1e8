#pragma once

#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class SceneLoadOp;

/// What covers the screen during a travel: a picture of the destination, a bar, and tips about the place.
class TravelLoadingScreen final : public Component {
public:
    /// Still clear, but already in the pointer's way. Null when its template is missing.
    static TravelLoadingScreen* Create(std::string_view scene);

    void Describe(Fields& fields) override;
    void OnFrame() override;

    Routine FadeIn(float seconds);
    /// Holds the scene back until the bar is full. Ends once the scene is active, or its failure has been shown.
    Routine Load(SceneLoadOp& load, std::string title);
    /// Then it is destroyed.
    void FadeOut(float seconds) { Run(Vanish(seconds)); }

private:
    void Prepare(std::string_view scene);
    void ShowProgress(float share);
    Routine RotateTips();
    Routine Vanish(float seconds);

    Ref<engine::CanvasGroup> group;
    Ref<engine::UiImage> background, bar;
    Ref<engine::Text> percent, status, tip;
    Ref<Entity> spinner;

    std::vector<std::string> tips;
    std::size_t tipIndex = 0;
    float spinAngle = 0.f;
    /// The emblem rests while the failure is read, and turns again as the screen fades.
    bool showingFailure = false;
};

}  // namespace game
