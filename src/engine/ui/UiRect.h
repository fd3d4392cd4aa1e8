#pragma once

#include "engine/scene/Entity.h"
#include "engine/text/Watched.h"
#include "engine/ui/Placement.h"

namespace engine {

/// The rectangle of an entity of the interface, anchored in its parent's. It sets the entity's position; scale and
/// rotation stay the entity's own and work about the pivot. Whatever is set can be read back at once.
class UiRect final : public Component {
public:
    static constexpr int Order = EngineOrder - 10;

    static UiRect& Create(std::string name, Entity& parent, const Placement& placement = {});
    /// An entity that has none gets one that fills its parent.
    static UiRect& Of(Entity& entity);

    void Describe(Fields& fields) override;
    void OnCreate() override { FillGapAbove(); }
    void OnEnable() override { Refresh(); }

    void Place(const Placement& placement);

    /// Shares of the parent. The position and the size beyond the anchors' own span stay as they are.
    void SetAnchors(Vec2 min, Vec2 max);
    const Rect& Anchors() const { return anchors; }
    void SetPivot(Vec2 value);
    Vec2 Pivot() const { return pivot; }

    /// Of the pivot, from the anchor.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value);
    /// Puts the pivot on a pixel of the screen.
    void SetScreenPosition(Vec2 pixel);

    Vec2 Size() const { return Local().Size(); }
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    /// Axis 0 is x.
    void SetLength(int axis, float length);
    /// Moves the left or bottom edge to a coordinate of the parent's own space.
    void SetLowEdge(int axis, float coordinate);
    /// Along the stretched directions.
    void SetMargins(const Margins& margins);

    /// In the entity's own space, whose origin is the pivot.
    const Rect& Local() const;
    /// In the parent's own space, without scale or rotation.
    Rect InParent() const;
    /// The upright box around it in the world, which on an overlay canvas is the screen in pixels.
    Rect OnScreen() const;
    Vec2 FromScreen(Vec2 pixel) const;

    UiRect* Parent() const;
    Revision SizeRevision() const { return sizeRevision; }

private:
    void Refresh() const;
    void FillGapAbove();
    void RefreshChildren() const;
    Rect Anchored() const;
    void Set(Vec2& field, Vec2 value);
    void SetAnchor(Anchor anchor);

    Rect anchors{Vec2(.5f), Vec2(.5f)};
    Vec2 pivot{.5f}, position{};
    /// Beyond the span between the anchors.
    Vec2 size{100.f};

    mutable Rect local;
    mutable Revision sizeRevision = 0;
    /// The parent for which `local` was worked out.
    mutable std::optional<ObjectId> placedIn;
};

}  // namespace engine
