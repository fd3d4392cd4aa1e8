#pragma once

#include <map>

#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/resources/Texture.h"
#include "game/Prelude.h"

namespace game {

struct CostumeDef;

/// A small photo studio far below the scene: a turntable, two lights, and a camera that draws into a texture.
class CharacterPreviewStage final : public Component {
public:
    std::shared_ptr<engine::Texture> Texture() const { return cam->target; }
    /// It is drawn only while it is on.
    void SetActive(bool on) { cam->SetEnabled(on); }

    void Show(const CostumeDef& costume);
    void Cheer();
    /// Turns the figure by hand, which stops its spin for a moment.
    void Drag(float degrees);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    /// Measured once, since a figure that comes back may be in the middle of a dance.
    struct Figure {
        Ref<Entity> model;
        engine::Bounds atRest;
    };

    void Frame(const engine::Bounds& figure);

    std::shared_ptr<engine::AnimatorController> sharedController;

    Ref<engine::Camera> cam;
    Ref<Entity> pivot, current;
    /// By costume id.
    std::map<std::string, Figure> cache;
    float yaw = 160.f;
    float idle = 0.f;
};

}  // namespace game
