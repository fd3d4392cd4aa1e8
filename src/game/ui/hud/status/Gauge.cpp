/*
 * Turns HP, SP and EXP into a share of the bar and a caption, and all of them end in one slide
 * that moves the fill towards that share. The caption is set at once, so the number may run ahead
 * of the bar. A slide makes one frame's step, so callers show their value every frame.
 */
#include "game/ui/hud/status/Gauge.h"

#include "game/field/combat/Combatant.h"
#include "game/field/combat/SpPool.h"
#include "game/skin/Percent.h"
#include "game/ui/hud/HudMotion.h"
#include "game/ui/hud/HudTheme.h"

namespace game {
namespace {

constexpr Color LowHpTint{1.f, .55f, .45f};

}  // namespace

TIRVAST_COMPONENT(Gauge);

void Gauge::Describe(Fields& fields) {
    fields.Required("fill", fill);
    fields.Required("text", text);
}

void Gauge::ShowHp(const Combatant& fighter) {
    Slide(fighter.Hp01(), fmt::format("{} / {}", fighter.Hp(), fighter.maxHp), HpRate);
    fill->color = fighter.Hp01() < HudTheme::LowHp ? LowHpTint : Color::White;
}

void Gauge::ShowSp(SpPool& pool) {
    Show(pool.Normalized(), fmt::format("{} / {}", base::FloorToInt(pool.Current()), pool.Max()));
}

void Gauge::ShowExp(int exp, int toNext) {
    // Needs a toNext above zero; 30 of 120 gives .25.
    const float share = static_cast<float>(exp) / static_cast<float>(toNext);
    Show(share, Percent(share));
}

void Gauge::Slide(float share, std::string_view caption, float perSecond) {
    // The flag is spent here, so just one share is taken at once; the easing after it then has no
    // way left to go.
    if (std::exchange(snaps, false)) fill->fillAmount = share;
    Ease(fill->fillAmount, share, perSecond);
    text->SetText(caption);
}

}  // namespace game
