#pragma once

#include "engine/animation/Rig.h"
#include "engine/render/Camera.h"

namespace bake {

/// A lit stage that takes pictures of one model at a time. It needs a world and a graphics device.
class Studio {
public:
    struct Shot {
        /// Where the camera stands: degrees round from the model's front, and above the level.
        float yaw = 0.f, pitch = 0.f;
        engine::Bounds subject;
        bool silhouette = false;
    };

    explicit Studio(int pictureSize);

    void Show(const std::shared_ptr<engine::Model>& model);
    void Pose(const engine::Model& source, const engine::AnimationClip* clip, float seconds);
    void Express(std::string_view blendShape);
    /// Of the whole model as it is posed, or of one of its meshes.
    engine::Bounds PosedBounds(std::string_view mesh = {}) const;

    /// A PNG.
    std::string Take(const Shot& shot);

private:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Entity> sun, floor, figure;
    std::unique_ptr<engine::Rig> rig;
};

}  // namespace bake
