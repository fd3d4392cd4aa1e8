/*
 * Floats short texts over combatants when they are hit, evade or gain a status. Each event handler
 * picks a Style and calls Spawn, which sets up a label and adds a popup to `live`. OnLateFrame
 * then ages every popup through Advance, which places, scales and fades it, and moves the finished
 * ones' labels to `pool` for later use. Spawn sets only text, font size and colours; the rest of a
 * reused label's look is set by Advance.
 */
#include "game/ui/hud/notices/DamageNumbers.h"

#include "core/combat/TamerSupportRules.h"
#include "engine/render/Camera.h"
#include "engine/ui/kit/Widget.h"
#include "game/ui/hud/HudTheme.h"

namespace game {
namespace {

constexpr float FontSize = 46.f, Lifetime = .9f, Rise = 90.f, HeadHeight = 1.2f;
/// Shares of the lifetime.
constexpr float ShrunkAt = .15f, FadesFrom = .7f;
constexpr float FirstScale = 1.6f, OutlineWidth = 3.f;

}  // namespace

// Defaults suit an ordinary hit, so a style needs to name only what differs.
struct DamageNumbers::Style {
    Color color, outline;
    float size = FontSize;
    /// How far to either side it may start.
    Vec2 jitter{30.f, 10.f};
    float height = HeadHeight, startAge = 0.f;
};

TIRVAST_COMPONENT(DamageNumbers);

void DamageNumbers::OnEnable() {
    subscriptions += Combatant::AnyDamaged.Subscribe(
        [this](Combatant& who, Combatant*, int amount, bool critical) { OnDamaged(who, amount, critical); });
    subscriptions += Combatant::AnyEvaded.Subscribe([this](Combatant& who, Combatant&) { OnEvaded(who); });
    subscriptions +=
        Combatant::AnyStatusApplied.Subscribe([this](Combatant& who, StatusKind kind) { OnStatus(who, kind); });
}

// A critical hit looks the same whoever takes it; for other hits the colour tells whether the
// victim was wild. Amounts of 0 or less show nothing.
void DamageNumbers::OnDamaged(const Combatant& victim, int amount, bool critical) {
    constexpr Style Critical{Color::Hex(0xFFD35A), Color::Hex(0x7A3A00), FontSize + 16.f};
    constexpr Style Dealt{HudTheme::TextLight, Color::Hex(0x8A3A14)}, Taken{Color::Hex(0xFF8A7A), Color::Hex(0x5A1410)};
    if (amount <= 0) return;
    if (critical) return Spawn(victim, fmt::format("{}!", amount), Critical);
    Spawn(victim, std::to_string(amount), victim.faction == Faction::Wild ? Dealt : Taken);
}

void DamageNumbers::OnEvaded(const Combatant& who) {
    Spawn(who, Loc::T("หลบ!", "Miss"), {Color::Hex(0xBFEFFF), Color::Hex(0x14405A), FontSize - 6.f, {20.f, 0.f}});
}

void DamageNumbers::OnStatus(const Combatant& who, StatusKind kind) {
    // Status words start .35 higher than damage and without jitter. Starting at age -.1, they last
    // a full second instead of .9.
    const auto announce = [&](std::uint32_t color, std::uint32_t outline) {
        Spawn(who, core::TamerSupportRules::Label(kind),
              {.color = Color::Hex(color),
               .outline = Color::Hex(outline),
               .jitter = {},
               .height = HeadHeight + .35f,
               .startAge = -.1f});
    };
    switch (kind) {
        case StatusKind::Cheer: return announce(0xFFE08A, 0x6A4010);
        case StatusKind::Guard: return announce(0xA8E4FF, 0x14406A);
        case StatusKind::Hex: return announce(0xD9A8FF, 0x3C1460);
    }
}

void DamageNumbers::Spawn(const Combatant& over, std::string_view words, const Style& style) {
    const Ref<engine::Text> text = TakeText();
    text->SetText(words);
    text->fontSize = style.size;
    text->color = style.color;
    text->outline = {style.outline, OutlineWidth};
    const Vec2 jitter = style.jitter * Vec2{Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f)};
    // The world position is taken once, so a popup stays where the event happened and does not
    // need the combatant afterwards. The jitter is fixed here too, or the text would shake from
    // frame to frame.
    live.push_back({text, over.Position() + Axis::Up * style.height, jitter, style.startAge});
}

// A label is created only when none is free, so there are never more labels than popups that were
// live at one time.
Ref<engine::Text> DamageNumbers::TakeText() {
    if (pool.empty())
        return engine::Widget(Owner()).AddLabel("Damage", engine::Sized(200.f, 80.f), {},
                                                {.bold = true, .wrap = false});
    const Ref<engine::Text> text = pool.back();
    pool.pop_back();
    return text;
}

void DamageNumbers::OnLateFrame() {
    for (auto popup = live.begin(); popup != live.end();) {
        if (Advance(*popup)) {
            ++popup;
            continue;
        }
        popup->text->SetShown(false);
        pool.push_back(popup->text);
        // erase returns the next popup, so the loop steps forward itself only for those that stay.
        popup = live.erase(popup);
    }
}

// Returns false once the popup is over, and the caller then removes it. Without a main camera that
// happens at once.
bool DamageNumbers::Advance(Popup& popup) const {
    popup.age += Time::Delta();
    const float t = popup.age / Lifetime;
    const engine::Camera* camera = engine::Camera::Main();
    if (t >= 1.f || !camera) return false;

    engine::Text& text = *popup.text;
    const Vec3 onScreen = camera->WorldToScreen(popup.world);
    // A negative depth lies behind the camera, where the projected point would mislead. The popup
    // is hidden but goes on ageing.
    text.SetShown(onScreen.z >= 0.f);
    // Rises fast and then slows: halfway through its life it has climbed 90 * .75 = 67.5 of its
    // 90.
    const Vec2 climb(0.f, Rise * (1.f - (1.f - t) * (1.f - t)));
    text.Area().SetPosition(engine::UiRect::Of(Owner()).FromScreen(Vec2(onScreen)) + popup.jitter + climb);
    text.Owner().SetLocalScale(Vec3(Lerp(FirstScale, 1.f, t / ShrunkAt)));
    // The bounds are reversed so that alpha falls as t grows: 1 at .7, .5 at .85 and 0 at the end.
    text.tint.a = engine::InverseLerp(1.f, FadesFrom, t);
    return true;
}

}  // namespace game
