#pragma once

#include "engine/ui/layout/LayoutPart.h"

namespace engine {

/// A rectangle that has a layout or a fitter, with all that it places. It is good until the entities change.
class LayoutTree {
public:
    /// The trees at and below an entity, each before those that depend on it.
    static std::vector<LayoutTree> Gather(Entity& top);

    /// Lays out again if anything that it rests on has changed.
    void Update();

private:
    struct Node {
        UiRect* rect;
        Fitter* fitter;
        LayoutGroup* group;
    };

    static void Gather(Entity& entity, std::optional<std::size_t> placedBy, std::vector<LayoutTree>& trees);
    Revision Look();

    /// Parents first.
    std::vector<Node> nodes;
    std::vector<LayoutPart*> parts;
    std::optional<Revision> laidOut;
};

}  // namespace engine
