#pragma once

#include "bake/sprites/Picture.h"
#include "base/Result.h"

namespace bake {

struct ModelSheetSettings {
    /// How the models' paths begin.
    std::vector<std::string> prefixes;
    /// Any of "portrait", "turn", "faces", "silhouette" and "clips", or the name of a clip. Without any, one model is
    /// turned and several get a portrait each.
    std::vector<std::string> views;
    /// A model that supplies the clips.
    std::string sharedClips;
    /// Pixels; 0 fits the sheet to a screen.
    int cellSize = 0;
    /// Degrees round from the front for portraits, silhouettes and clips.
    float yaw = 35.f;

    /// Parts of the paths of all the sources that the sheet needs baked.
    std::vector<std::string> Sources() const;
};

/// Baked models as the game's renderer draws them, each picture with its caption.
base::Result<Picture> DrawModelSheet(const ModelSheetSettings& settings);

}  // namespace bake
