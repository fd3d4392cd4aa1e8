#pragma once

#include "engine/text/Align.h"
#include "engine/ui/layout/LayoutPart.h"

namespace engine {

/// How a row or a column sizes its children in one direction.
enum class ChildSize {
    /// As their rectangles are.
    Own,
    /// As their text, layout or `LayoutElement` asks; without any of these, as their rectangles are.
    Preferred,
    /// Across the line, all the room; along it, equal shares.
    Fill,
};

struct StackSettings {
    bool operator==(const StackSettings&) const = default;

    Margins padding = {};
    float spacing = 0.f;
    Align align = Align::TopLeft;
    /// Unless set, `Preferred` along the line and `Fill` across it.
    std::optional<ChildSize> widths = {}, heights = {};
};

/// Lines up its children.
class StackLayout : public LayoutGroup, public StackSettings {
public:
    void Describe(Fields& fields) override;
    std::optional<float> Preferred(int axis) override;
    void Arrange(int axis) override;
    Revision LayoutRevision() override { return watched.Look(*this); }

protected:
    StackLayout(int lineAxis, const StackSettings& settings) : StackSettings(settings), lineAxis(lineAxis) {}

private:
    ChildSize Sizing(int axis) const;
    float Wanted(const UiRect& child, int axis) const;
    void ArrangeAlong(const Rect& room);
    void ArrangeAcross(const Rect& room);

    int lineAxis;
    Watched<StackSettings> watched;
};

/// From left to right.
class RowLayout final : public StackLayout {
public:
    explicit RowLayout(const StackSettings& settings = {}) : StackLayout(0, settings) {}
};

/// From the top down.
class ColumnLayout final : public StackLayout {
public:
    explicit ColumnLayout(const StackSettings& settings = {}) : StackLayout(1, settings) {}
};

}  // namespace engine
