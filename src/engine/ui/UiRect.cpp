/*
 * Works out a rectangle from its anchors, pivot, position and size, caches it in `local` and sets
 * the entity's position to match. Setters end in Refresh, which goes on to the children only if
 * `local` changed. Local, the way to read the cache, refreshes first when the entity has another
 * parent than last time. Anchored asks the parent's Local in turn, so parents are settled before
 * their children.
 */
#include "engine/ui/UiRect.h"

#include "engine/fields/Fields.h"
#include "engine/text/Align.h"
#include "engine/ui/UiComponent.h"

namespace engine {
namespace {

// The rows follow the order of Anchor from Stretch on. The anchors before it are cast to Align, so
// both enums must list those points in the same order.
Rect SharesOf(Anchor anchor) {
    static constexpr std::array<Rect, 7> Stretched{{
        {{0, 0}, {1, 1}},
        {{0, 1}, {1, 1}},
        {{0, .5}, {1, .5}},
        {{0, 0}, {1, 0}},
        {{0, 0}, {0, 1}},
        {{.5, 0}, {.5, 1}},
        {{1, 0}, {1, 1}},
    }};
    if (anchor >= Anchor::Stretch) return Stretched[std::to_underlying(anchor) - std::to_underlying(Anchor::Stretch)];
    const Vec2 point = ShareOf(static_cast<Align>(anchor));
    return {point, point};
}

ObjectId IdOf(const Entity* entity) {
    return entity ? entity->Id() : 0;
}

}  // namespace

TIRVAST_COMPONENT(UiRect);

UiRect& UiRect::Create(std::string name, Entity& parent, const Placement& placement) {
    UiRect& rect = parent.CreateChild(std::move(name)).Add<UiRect>();
    rect.Place(placement);
    return rect;
}

UiRect& UiRect::Of(Entity& entity) {
    if (UiRect* present = entity.Get<UiRect>()) return *present;
    UiRect& rect = entity.Add<UiRect>();
    rect.Place({});
    // Place passes on only a change of `local`, yet children that were placed while there was no
    // rectangle here must be placed anew in any case.
    rect.RefreshChildren();
    return rect;
}

// An entity that only groups others, somewhere between this one and its canvas, needs no rectangle of its own.
void UiRect::FillGapAbove() {
    // The rectangle added to the parent makes the same check in its own OnCreate, so a gap of
    // several entities fills upwards.
    Entity* parent = Owner().Parent();
    if (parent && !Parent() && (parent->GetInParents<UiRect>() || parent->GetInParents<UiComponent>())) Of(*parent);
}

void UiRect::Describe(Fields& fields) {
    std::optional<Anchor> anchor;
    std::optional<Margins> margins;
    if (fields.Loading()) {
        fields.Optional("anchor", anchor);
        fields.Optional("margins", margins);
        if (anchor) SetAnchor(*anchor);
        // Margins alone turn a point anchor into Stretch. A point that was named stays one, for
        // the check on margins below to report.
        if (margins && anchors.min == anchors.max) SetAnchor(anchor.value_or(Anchor::Stretch));
        // An empty `placedIn` differs from every parent's id, even the 0 for none, so the next
        // Local works everything out from the loaded fields.
        placedIn.reset();
    }
    const Rect named = anchors;
    fields.Optional("anchors", anchors);
    // A size counted from the old anchors means nothing for new ones. It is dropped before "size"
    // is read, so that a given size holds.
    if (anchors != named) size = {};
    fields.Optional("pivot", pivot);
    fields.Optional("position", position);
    fields.Optional("size", size);
    fields.Expect(!margins || anchors.min != anchors.max, "margins need an anchor that stretches");
    if (margins) SetMargins(*margins);
    if (!fields.Loading()) fields.Shown("onScreen", OnScreen());
}

void UiRect::SetAnchor(Anchor anchor) {
    anchors = SharesOf(anchor);
    pivot = anchors.Center();
    // Becomes 0 along a stretched direction, where the span is 1, and stays as it is along the
    // other.
    size *= 1.f - anchors.Size();
}

void UiRect::Place(const Placement& placement) {
    SetAnchor(placement.anchor);
    pivot = placement.pivot.value_or(pivot);
    // The span is 0 or 1 here, so margins drop out where nothing stretches. With 30 left, 10 right
    // and a pivot of .5, position is 10 and size -40: in a parent 200 wide, the rectangle runs
    // from 30 to 190.
    const Vec2 low = placement.margins.Low() * anchors.Size(), high = placement.margins.High() * anchors.Size();
    position = placement.position + low * (1.f - pivot) - high * pivot;
    size = placement.size - low - high;
    Refresh();
}

void UiRect::SetMargins(const Margins& margins) {
    // Picks for each axis: a stretched one takes the values from the margins, the other keeps its
    // own.
    const glm::bvec2 stretched = glm::notEqual(anchors.min, anchors.max);
    position = glm::mix(position, margins.Low() * (1.f - pivot) - margins.High() * pivot, stretched);
    size = glm::mix(size, -margins.Total(), stretched);
    if (placedIn) Refresh();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    if (std::exchange(anchors, {min, max}) != Rect{min, max}) Refresh();
}

void UiRect::SetPivot(Vec2 value) {
    Set(pivot, value);
}

void UiRect::SetPosition(Vec2 value) {
    Set(position, value);
}

void UiRect::SetScreenPosition(Vec2 pixel) {
    // Without a rectangle above there is no space to convert the pixel into, and nothing changes.
    const Rect anchored = Anchored();
    if (const UiRect* parent = Parent())
        SetPosition(parent->FromScreen(pixel) - anchored.min - anchored.Size() * pivot);
}

void UiRect::SetSize(Vec2 value) {
    // Only the part beyond the anchors is stored: 150 wide over a span of 100 keeps 50.
    Set(size, value - Anchored().Size());
}

void UiRect::SetLength(int axis, float length) {
    Vec2 value = size;
    value[axis] = length - Anchored().Size()[axis];
    Set(size, value);
}

void UiRect::SetLowEdge(int axis, float coordinate) {
    Vec2 value = position;
    // InParent solved for the position, so the size stays and the whole rectangle moves.
    value[axis] = coordinate - Anchored().min[axis] + size[axis] * pivot[axis];
    Set(position, value);
}

void UiRect::Set(Vec2& field, Vec2 value) {
    if (std::exchange(field, value) != value) Refresh();
}

const Rect& UiRect::Local() const {
    if (placedIn != IdOf(Owner().Parent())) Refresh();
    return local;
}

Rect UiRect::InParent() const {
    const Vec2 low = Anchored().min + position - size * pivot;
    return {low, low + Size()};
}

Rect UiRect::OnScreen() const {
    const Bounds flat{{Local().min, 0.f}, {Local().max, 0.f}};
    const Bounds world = flat.Transformed(Owner().WorldMatrix());
    return {world.min, world.max};
}

Vec2 UiRect::FromScreen(Vec2 pixel) const {
    // Called for its effect: after a change of parent it first sets the entity's position, on
    // which ToLocal depends.
    Local();
    return Owner().ToLocal({pixel, Owner().Position().z});
}

UiRect* UiRect::Parent() const {
    const Entity* parent = Owner().Parent();
    return parent ? parent->Get<UiRect>() : nullptr;
}

Rect UiRect::Anchored() const {
    const UiRect* parent = Parent();
    const Rect outer = parent ? parent->Local() : Rect{};
    return {outer.min + outer.Size() * anchors.min, outer.min + outer.Size() * anchors.max};
}

void UiRect::Refresh() const {
    const Rect anchored = Anchored();
    // Set before the children are reached, since they read this rectangle's Local, which would
    // otherwise start another Refresh.
    placedIn = IdOf(Owner().Parent());
    if (Parent()) Owner().SetLocalPosition({anchored.min + anchored.Size() * pivot + position, 0.f});

    const Vec2 full = anchored.Size() + size;
    const Rect placed{-full * pivot, full * (1.f - pivot)};
    // Children depend on `local` alone, and it is measured from the pivot. A mere move therefore
    // ends here and leaves the revision as it was.
    if (std::exchange(local, placed) == placed) return;
    ++sizeRevision;
    RefreshChildren();
}

void UiRect::RefreshChildren() const {
    for (const Entity* child : Owner().Children()) {
        if (const UiRect* rect = child->Get<UiRect>()) rect->Refresh();
    }
}

}  // namespace engine
