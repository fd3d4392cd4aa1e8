/*
 * Flattens the entities below a canvas into items in drawing order, each with the index of the
 * scope that holds its alpha, pointer rule and clip. The items and scope sources are gathered
 * again only when the tree's version changes, while the scopes are worked out at every call of
 * Items. Hit testing walks the same list from its end, so what is drawn last is asked first.
 */
#include "engine/ui/canvas/CanvasContents.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Masks.h"
#include "engine/ui/canvas/WorldCanvas.h"

namespace engine {
namespace {

void Apply(const CanvasGroup* group, CanvasContents::Scope& scope) {
    if (!group) return;
    scope.alpha *= group->alpha;
    scope.takesPointer &= group->takesPointer;
}

}  // namespace

void CanvasContents::Refresh() {
    Entity& top = canvas.Owner();
    if (gatheredVersion == top.TreeVersion()) return;
    items.clear();
    sources.clear();
    layouts = LayoutTree::Gather(top);
    Gather(top, 0);
    gatheredVersion = top.TreeVersion();
}

// Parents go in before their children, and a mask's two items enclose all that is gathered below
// it.
void CanvasContents::Gather(Entity& entity, std::size_t scope) {
    Graphic* graphic = EnabledPart<Graphic>(entity);
    const Mask* mask = graphic ? EnabledPart<Mask>(entity) : nullptr;
    const CanvasGroup* group = EnabledPart<CanvasGroup>(entity);
    const bool clips = mask || EnabledPart<Clip>(entity);
    if (group || clips) {
        sources.push_back({scope, group, clips ? &UiRect::Of(entity) : nullptr});
        // Scope 0 belongs to what is above the canvas, so the source just added, at index 0 say,
        // makes scope 1: the new size.
        scope = sources.size();
    }

    if (graphic && (!mask || mask->showGraphic)) items.push_back({graphic, scope, Role::Shown});
    if (mask) items.push_back({graphic, scope, Role::MaskBegins});
    for (Entity* child : entity.Children()) {
        // A canvas further down gathers its own contents.
        if (child->ActiveSelf() && !child->Get<Canvas>() && !child->Get<WorldCanvas>()) Gather(*child, scope);
    }
    if (mask) items.push_back({graphic, scope, Role::MaskEnds});
}

void CanvasContents::ResolveScopes() {
    scopes.assign(1, {});
    for (const Entity* above = canvas.Owner().Parent(); above; above = above->Parent()) {
        Apply(EnabledPart<CanvasGroup>(*above), scopes[0]);
    }
    // A source's outer scope is made before it, since parents are gathered first, so one pass is
    // enough.
    for (const auto& [outer, group, clip] : sources) {
        Scope scope = scopes[outer];
        Apply(group, scope);
        // Nested clips leave only their common part.
        if (clip) scope.clip = scope.clip ? scope.clip->Overlap(clip->OnScreen()) : clip->OnScreen();
        scopes.push_back(scope);
    }
}

void CanvasContents::LayOut() {
    Refresh();
    for (LayoutTree& layout : layouts) layout.Update();
}

std::span<const CanvasContents::Item> CanvasContents::Items() {
    Refresh();
    ResolveScopes();
    return items;
}

Graphic* CanvasContents::TopmostAt(Vec2 pixel) {
    const auto all = Items();
    const auto topmost = std::ranges::find_if(all.rbegin(), all.rend(), [&](const Item& item) {
        const Scope& scope = ScopeOf(item);
        // MaskEnds would put the mask's graphic in front of its children. At MaskBegins it counts
        // behind them, even when it is not shown.
        if (item.role == Role::MaskEnds || !item.graphic->takesPointer || !scope.takesPointer) return false;
        const UiRect& area = item.graphic->Area();
        // The box on screen is larger than a rotated rectangle, so the point is also tested in the
        // graphic's own space.
        return (!scope.clip || scope.clip->Contains(pixel)) && area.OnScreen().Contains(pixel) &&
               area.Local().Contains(area.FromScreen(pixel));
    });
    return topmost == all.rend() ? nullptr : topmost->graphic;
}

}  // namespace engine
