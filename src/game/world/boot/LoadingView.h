#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/Prelude.h"

namespace game {

/// The screen behind which the first world scene loads, with a bar and tips. It tries for as long as it takes.
class LoadingView final : public Component {
public:
    /// Ends once the scene may take over, or at once when there is no such scene.
    Routine Load(std::string scene);

    void Describe(Fields& fields) override;

private:
    void ShowTip(int index);
    void ShowProgress(float share);

    Ref<engine::CanvasGroup> group;
    Ref<engine::UiImage> bar;
    Ref<engine::Text> percent, status, tip;
    Ref<Entity> spinner;
};

}  // namespace game
