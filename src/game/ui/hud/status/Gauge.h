#pragma once

#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/Prelude.h"

namespace game {

class Combatant;
class SpPool;

/// A bar with a text on it, which slides to the share that it is shown.
class Gauge final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(float share, std::string_view caption = {}) { Slide(share, caption, UsualRate); }
    void ShowHp(const Combatant& fighter);
    void ShowSp(SpPool& pool);
    void ShowExp(int exp, int toNext);

    /// The next share is taken at once, since it is someone else's.
    void Snap() { snaps = true; }

private:
    static constexpr float UsualRate = 2.f, HpRate = 1.5f;

    void Slide(float share, std::string_view caption, float perSecond);

    Ref<engine::UiImage> fill;
    Ref<engine::Text> text;
    bool snaps = true;
};

}  // namespace game
