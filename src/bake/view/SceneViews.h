#pragma once

#include <string>
#include <vector>

#include "bake/sprites/Picture.h"
#include "base/Result.h"

namespace bake {

/// The pictures that an artist wants of a scene.
struct ViewRequest {
    std::string scene;
    /// As the player sees each of these: x, z, and perhaps yaw and distance.
    std::vector<std::vector<float>> spots;
    /// From an eye to a target: x, y and z of each.
    std::vector<std::vector<float>> looks;
    /// From above, with what can be walked tinted: x and z of the middle, and the width.
    std::vector<std::vector<float>> maps;
    /// "Entity.Component.field=value", with the value in YAML.
    std::vector<std::string> changes;
    /// How long the world runs before each picture.
    float seconds = .5f;
    int width = 800;
};

/// Draws a baked scene as the game would, on one sheet, with what each picture cost under it.
base::Result<Picture> DrawSceneViews(const ViewRequest& request);

}  // namespace bake
