#pragma once

#include "engine/input/Key.h"
#include "engine/ui/kit/Widget.h"
#include "game/Prelude.h"

namespace game {

/// A bar low on the screen that offers something near the tamer, and is taken by a click, a tap or its key.
class PromptBar : public Component {
public:
    /// Where bars are being shown, in pixels, from the bottom up.
    static std::vector<engine::Rect> OnScreen();

    void Describe(Fields& fields) override { fields.Required("tamer", tamer); }
    void OnCreate() override;
    void OnFrame() override;

protected:
    struct Style {
        engine::Key key;
        int sortingOrder;
        float bottom, width, fontSize;
        Color trim, ink;
    };

    /// How near a townsperson has to be.
    static constexpr float ShowDistance = 5.5f;

    explicit PromptBar(const Style& style) : style(style) {}

    /// Empty while there is nothing to offer.
    virtual std::string Caption() const = 0;
    virtual void Take() = 0;

    /// Whether the player is past the story, not travelling and not shopping.
    static bool AtLeisure();
    /// The words that lead the caption: one pair for fingers, the other for a keyboard.
    static const std::string& ByDevice(const std::string& touch, const std::string& keyboard);

    template <class T>
    T* Nearest() const {
        T* nearest = nullptr;
        float best = ShowDistance;
        for (T* candidate : World::Current().FindAll<T>()) {
            const float distance = FlatDistance(candidate->Owner().Position(), tamer->Position());
            if (distance >= best || !candidate->Enabled()) continue;
            nearest = candidate;
            best = distance;
        }
        return nearest;
    }

    Ref<Entity> tamer;
    engine::Widget canvas;

private:
    bool Offering() const { return AtLeisure() && !Caption().empty(); }

    Style style;
    engine::Widget bar;
};

}  // namespace game
