#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutTree.h"

namespace engine {

class CanvasGroup;

/// What one canvas shows, as a flat list that is gathered anew only when its entities change.
class CanvasContents {
public:
    /// What the groups and clips above a graphic do to it.
    struct Scope {
        bool Admits(const Rect& box) const { return alpha > 0.f && (!clip || clip->Overlaps(box)); }

        float alpha = 1.f;
        bool takesPointer = true;
        std::optional<Rect> clip;
    };

    enum class Role { Shown, MaskBegins, MaskEnds };

    struct Item {
        Graphic* graphic;
        std::size_t scope;
        Role role;
    };

    explicit CanvasContents(const Component& canvas) : canvas(canvas) {}

    void LayOut();

    /// In drawing order. They are good until any entity changes.
    std::span<const Item> Items();
    const Scope& ScopeOf(const Item& item) const { return scopes[item.scope]; }

    Graphic* TopmostAt(Vec2 pixel);

private:
    struct ScopeSource {
        std::size_t outer;
        const CanvasGroup* group;
        const UiRect* clip;
    };

    void Refresh();
    void Gather(Entity& entity, std::size_t scope);
    void ResolveScopes();

    const Component& canvas;
    std::optional<std::uint64_t> gatheredVersion;
    std::vector<Item> items;
    std::vector<LayoutTree> layouts;
    /// The first scope is that of the groups above the canvas; each source makes one more.
    std::vector<ScopeSource> sources;
    std::vector<Scope> scopes;
};

}  // namespace engine
