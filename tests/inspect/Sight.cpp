/*
 * Finds what can be read on the screen and where a tap would reach a target. Texts gathers the
 * interface's visible texts and those in the world that the main camera shows. PointOf lists
 * candidates from the best match to the weakest and returns the first point that Reach confirms.
 * Reach probes spots in the box of an interface element, and for things in the world takes the
 * middle of a renderer and asks whether the interface covers it.
 */
#include "inspect/Sight.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Text.h"

namespace test::Sight {
namespace {

using namespace engine;

/// Where in a box a tap is tried, along each side: the middle first.
constexpr float Spots[] = {.5f, .3f, .7f, .1f, .9f};

std::string Plain(const Lettering& lettering) {
    return lettering.Shaped().Plain();
}

bool OnScreen(Vec2 pixel) {
    return Rect{{}, Screen::Size()}.Contains(pixel);
}

/// Where the main camera shows the renderer's middle. What stands in front of it in the world is not considered.
std::optional<Vec2> PixelOf(const Renderer& renderer) {
    const Camera* camera = Camera::Main();
    const Bounds bounds = renderer.WorldBounds();
    if (!camera || !renderer.ActiveAndEnabled() || bounds.Empty()) return std::nullopt;
    const Vec3 seen = camera->WorldToScreen(bounds.Center());
    // A positive z lies in front of the camera. The draw distance and the layers rule out what
    // this camera would not draw.
    const bool inSight = seen.z > 0.f && seen.z < renderer.drawDistance && renderer.Owner().InLayers(camera->layers);
    return inSight && OnScreen(seen) ? std::optional<Vec2>(seen) : std::nullopt;
}

base::Result<Vec2> Covered(const Entity& target, const Entity& cover) {
    return base::Fail("{} is covered by {}", target.Path(), cover.Path());
}

base::Result<Vec2> Unseen(const Entity& target) {
    return base::Fail("{} is hidden or off the screen", target.Path());
}

/// A tap reaches a target that is drawn there with nothing in front that takes the pointer.
base::Result<Vec2> ReachAt(const Entity& target, Vec2 pixel) {
    const Entity* hit = Service<Ui>().HitAt(pixel);
    // This relies on canvases and items coming from back to front. Something that takes the
    // pointer covers the target only if it is drawn after a part of the target at this pixel. So a
    // caption is reached although its button, drawn behind it, is what the pointer hits.
    bool drawn = false, covered = false;
    for (Canvas* canvas : Service<Ui>().Canvases()) {
        for (const CanvasContents::Item& item : canvas->Contents().Items()) {
            const Entity& owner = item.graphic->Owner();
            if (!owner.IsWithin(target)) {
                covered |= drawn && &owner == hit;
            } else if (canvas->Contents().ScopeOf(item).Admits({pixel, pixel})) {
                // The scope has admitted the pixel, given as a box without size; an item cut off
                // there does not count as drawn, whatever its area says.
                drawn |= item.graphic->Area().OnScreen().Contains(pixel);
            }
        }
    }
    if (!drawn || !OnScreen(pixel)) return Unseen(target);
    // Covered is set only where an owner equals the hit, so the hit is not null here.
    return covered ? Covered(target, *hit) : pixel;
}

base::Result<Vec2> ReachInInterface(const Entity& target, const Rect& box) {
    // Up to 25 spots are tried, row by row from the middle, so a target that is partly covered can
    // still be tapped at a free place.
    for (const float y : Spots) {
        for (const float x : Spots) {
            if (const auto reached = ReachAt(target, box.min + box.Size() * Vec2(x, y))) return reached;
        }
    }
    // No spot was reached, so the middle is asked again for the reason it gives.
    return ReachAt(target, box.Center());
}

base::Result<Vec2> Reach(const Entity& target) {
    if (const UiRect* rect = target.Get<UiRect>()) return ReachInInterface(target, rect->OnScreen());
    for (const Renderer* renderer : target.GetAllInChildren<Renderer>()) {
        const std::optional<Vec2> pixel = PixelOf(*renderer);
        if (!pixel) continue;
        const Entity* hit = Service<Ui>().HitAt(*pixel);
        // The first renderer in sight decides, even if a later one would be free of the interface.
        return hit ? Covered(target, *hit) : *pixel;
    }
    return Unseen(target);
}

/// The active ones first.
std::vector<Entity*> EntitiesNamed(std::string_view path) {
    std::vector<Entity*> named;
    // The leading slash keeps names whole: "Tabs/Tab2" matches "Bag/Tabs/Tab2" but not
    // "Bag/MyTabs/Tab2". The name is compared first, so the full path is asked for only where the
    // last part can fit.
    const auto consider = [&, ending = fmt::format("/{}", path)](Entity& entity) {
        if (path.ends_with(entity.name) && ('/' + entity.Path()).ends_with(ending)) named.push_back(&entity);
    };
    for (const auto* roots : {&World::Current().SceneRoots(), &World::Current().KeptRoots()}) {
        for (Entity* root : *roots) root->ForEachInTree(consider);
    }
    // A stable partition keeps the order of the tree within both groups.
    std::ranges::stable_partition(named, &Entity::ActiveInHierarchy);
    return named;
}

/// The captions of controls first, since a window's title often reads like its button; then from the front.
std::vector<Entity*> TextsThat(const std::function<bool(const std::string&)>& match) {
    std::vector<Entity*> found;
    for (const Text* text : Service<Ui>().VisibleTexts()) {
        if (match(Plain(*text))) found.insert(found.begin(), &text->Owner());
    }
    std::ranges::stable_partition(found, [](const Entity* text) { return text->GetInParents<Control>() != nullptr; });
    return found;
}

}  // namespace

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Text* text : Service<Ui>().VisibleTexts()) texts.push_back(Plain(*text));
    for (const TextMesh* mesh : World::Current().FindAll<TextMesh>()) {
        if (mesh->color.a > 0.f && PixelOf(*mesh)) texts.push_back(Plain(*mesh));
    }
    for (const WorldCanvas* canvas : World::Current().FindAll<WorldCanvas>()) {
        // A canvas is judged by its own middle: if that is out of sight, none of its texts are
        // listed.
        if (!PixelOf(*canvas)) continue;
        for (const Text* text : canvas->Owner().GetAllInChildren<Text>()) {
            if (text->Enabled() && text->color.a > 0.f) texts.push_back(Plain(*text));
        }
    }
    std::erase(texts, "");
    return texts;
}

base::Result<Vec2> PointOf(std::string_view target) {
    std::vector<Entity*> candidates = EntitiesNamed(target);
    // Exact texts follow the names, so a name is preferred when both can be reached.
    std::ranges::copy(TextsThat([&](const auto& text) { return text == target; }), std::back_inserter(candidates));
    // A part of another text must not stand in for a target that is there but cannot be reached.
    if (std::ranges::none_of(candidates, &Entity::ActiveInHierarchy)) {
        std::ranges::copy(TextsThat([&](const auto& text) { return text.contains(target); }),
                          std::back_inserter(candidates));
    }
    if (candidates.empty()) return base::Fail("Nothing is named or reads \"{}\"", target);
    for (const Entity* candidate : candidates) {
        if (const auto reached = Reach(*candidate)) return reached;
    }
    // All have failed, so the error is that of the best match and not of the last one tried.
    return Reach(*candidates.front());
}

}  // namespace test::Sight
