#pragma once

#include "game/Prelude.h"
#include "game/world/SceneLoadOp.h"

namespace game {

/// Knows which scenes there are, and loads those that ship and those that are downloaded alike.
class SceneLoader {
public:
    static bool Known(std::string_view scene);
    /// A world scene that does not ship with this app.
    static bool IsRemote(std::string_view scene);

    /// The scene replaces the present one as soon as it is ready, unless the caller holds it back.
    static SceneLoadOp LoadAsync(std::string_view scene) { return SceneLoadOp(std::string(scene)); }

    /// Downloads a remote scene ahead of need, and says nothing when that fails.
    static void Prefetch(std::string_view scene);
    static void PrefetchNeighbours(std::string_view currentScene);
    /// Downloads, where any does, what ships after the title, and says nothing when that fails: every load waits
    /// for it anyway.
    static void PrefetchAfterTitle();
};

}  // namespace game
