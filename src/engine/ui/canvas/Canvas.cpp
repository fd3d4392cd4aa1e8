/*
 * Each enabled canvas registers itself with the Ui service, and an outermost one takes its size,
 * scale and position from the screen. Canvases find the one around them through their parent
 * entities, and Root and Showing pass the question outward from there. A scaler on the same entity
 * supplies the scale.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/fields/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/CanvasContents.h"

namespace engine {

TIRVAST_COMPONENT(Canvas);
TIRVAST_COMPONENT(CanvasScaler);

Canvas::Canvas(int sortingOrder) : sortingOrder(sortingOrder), contents(std::make_unique<CanvasContents>(*this)) {}

Canvas::~Canvas() = default;

void Canvas::Describe(Fields& fields) {
    fields.Optional("sortingOrder", sortingOrder);
}

void Canvas::OnEnable() {
    Service<Ui>().canvases.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(Service<Ui>().canvases, this);
}

Canvas* Canvas::Outer() const {
    const Entity* parent = Owner().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

Canvas& Canvas::Root() {
    Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

bool Canvas::Showing() const {
    const Canvas* outer = Outer();
    return ActiveAndEnabled() && (!outer || outer->Showing());
}

void Canvas::FitToScreen() {
    // Only a root is fitted; an inner canvas keeps its own area.
    if (Outer()) return;
    // At least one pixel, so that a screen of no size does not make the scale zero for the
    // division below.
    const Vec2 screen = glm::max(Screen::Size(), 1.f);
    const auto* scaler = EnabledPart<CanvasScaler>(Owner());
    const float scale = scaler ? scaler->ScaleFor(screen) * Service<Ui>().magnification : 1.f;
    Area().SetPivot(Vec2(.5f));
    // In units: 1280 x 720 pixels at a scale of 2/3 make 1920 x 1080.
    Area().SetSize(screen / scale);
    Owner().SetLocalScale(scale);
    Owner().SetPosition({screen / 2.f, 0.f});
}

void CanvasScaler::Describe(Fields& fields) {
    fields.Optional("reference", reference);
    fields.Optional("match", match);
}

void CanvasScaler::OnEnable() {
    // The canvas may have been fitted before its scaler was enabled, so it is fitted again.
    if (Canvas* canvas = Owner().Get<Canvas>()) canvas->FitToScreen();
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
    const Vec2 ratio = screen / reference;
    // A weighted geometric mean: at 3840 x 1080 against 1920 x 1080 the ratios are 2 and 1, which
    // a match of .5 turns into about 1.41.
    return std::pow(ratio.x, 1.f - match) * std::pow(ratio.y, match);
}

}  // namespace engine
