#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

class CanvasContents;

/// Draws the graphics below it over the screen, and lets them take the pointer. Disabled, it does neither. A canvas
/// inside another keeps its place there and has its own order.
class Canvas final : public UiComponent {
public:
    static constexpr int Order = EngineOrder - 5;

    explicit Canvas(int sortingOrder = 0);
    ~Canvas() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The outermost canvas that this one is in, or itself.
    Canvas& Root();
    bool IsRoot() { return &Root() == this; }
    /// Pixels for each unit.
    float Scale() const { return Owner().WorldScale().x; }
    /// Whether it and those around it are enabled.
    bool Showing() const;

    /// Makes a root as large as the screen. It happens by itself in every frame.
    void FitToScreen();
    CanvasContents& Contents() { return *contents; }

    /// A higher one covers a lower one.
    int sortingOrder;

private:
    Canvas* Outer() const;

    std::unique_ptr<CanvasContents> contents;
};

/// Scales the canvas of its entity with the screen. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
public:
    static constexpr int Order = EngineOrder - 4;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    float ScaleFor(Vec2 screen) const;

    /// The screen at which a unit is a pixel.
    Vec2 reference{1920.f, 1080.f};
    /// 0 follows the screen's width alone, and 1 its height.
    float match = .5f;
};

}  // namespace engine
