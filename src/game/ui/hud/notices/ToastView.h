#pragma once

#include <deque>

#include "engine/ui/graphics/Text.h"
#include "game/Prelude.h"

namespace game {

/// Shows the game's notices, one at a time.
class ToastView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { usualPlace = background->Position(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { posted = {}; }

private:
    void Enqueue(const std::string& text);
    /// Content is checked as it is first needed, often before any screen that shows notices is up: one notice tells
    /// of all the copies found damaged since the last.
    void TellOfDamagedContent();
    void ShowNext();
    /// Off the tutorial's card and open windows. Answers the scale at which the notice fits where it is put.
    float KeepClear() const;

    Ref<engine::UiRect> background;
    Ref<engine::Text> label;
    Vec2 usualPlace{};
    std::deque<std::string> queue;
    std::optional<double> shownAt;
    Subscription posted;
};

}  // namespace game
