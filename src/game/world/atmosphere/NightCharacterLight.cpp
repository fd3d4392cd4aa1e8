/*
 * Keeps a small light rig around the tamer's group after dark. OnCreate makes the lights as
 * switched-off children, and each late step either puts them out or has Shine place them. Shine
 * gathers the party, eases a centre towards its mean position and sets key, rim and glows from
 * that centre, the view and the strength of the night.
 */
#include "game/world/atmosphere/NightCharacterLight.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/field/combat/Combatant.h"
#include "game/field/movement/TamerMotor.h"
#include "game/presentation/effects/toolkit/VfxPalette.h"
#include "game/world/atmosphere/SkyController.h"

namespace game {
namespace {

constexpr Color KeyColor{.66f, .76f, 1.f}, RimColor{.62f, .52f, 1.f};
constexpr float KeyIntensity = 8.f, KeyRange = 10.f, KeyHeight = 3.3f;
constexpr float KeyDistance = 2.2f, KeyDistancePerSpread = .3f, WidestSpread = 6.f;
constexpr float RimIntensity = 4.5f, RimRange = 8.f, RimHeight = 2.4f, RimDistance = 2.6f;
constexpr float GlowIntensity = .9f, GlowRange = 5.f, GlowHeight = 1.3f;
constexpr float PartyRadius = 14.f;
constexpr float FollowRate = 6.f;
constexpr float Faint = .01f;

std::vector<const Combatant*> PartyAround(const Entity& tamer) {
    std::vector<const Combatant*> party;
    for (const Combatant* fighter : Combatant::All()) {
        // Leaves out the other factions, the dead, and a combatant that is part of the tamer's own
        // entity, which Shine counts separately.
        if (fighter->faction != Faction::Player || fighter->IsDead() || fighter->Owner().IsWithin(tamer)) continue;
        if (glm::distance(fighter->Position(), tamer.Position()) < PartyRadius) party.push_back(fighter);
    }
    return party;
}

Vec3 ViewDirection() {
    const engine::Camera* camera = engine::Camera::Main();
    const Vec3 ahead = camera ? Flat(camera->Owner().Forward()) : Vec3(0.f);
    // A camera that looks almost straight down has hardly any level direction, and normalizing
    // that would give a wild or undefined result. A fixed direction stands in, as it does when
    // there is no camera.
    return SquaredLength(ahead) > .001f ? Normalized(ahead) : Axis::Forward;
}

void Place(engine::Light& light, const Vec3& position, float intensity) {
    light.Owner().SetPosition(position);
    light.intensity = intensity;
    // The cut is made on the final intensity, so lights come on at different moments: at strength
    // .01 the key gets .08 and is lit, while a glow gets .009 and stays off.
    light.SetEnabled(intensity > Faint);
}

}  // namespace

void NightCharacterLight::OnCreate() {
    key = AddLight("Key", KeyColor, KeyRange);
    rim = AddLight("Rim", RimColor, RimRange);
    for (int i = 0; i < MaxGlows; ++i) glows[i] = AddLight(fmt::format("Glow{}", i), Color::White, GlowRange);
}

engine::Light& NightCharacterLight::AddLight(std::string name, const Color& color, float range) {
    auto& light = Owner().CreateChild(std::move(name)).Add<engine::Light>();
    light.color = color;
    light.range = range;
    light.SetEnabled(false);
    return light;
}

void NightCharacterLight::OnLateFrame() {
    const SkyController* sky = SkyController::Instance();
    const TamerMotor* tamer = TamerMotor::Find();
    // Without a sky or a tamer the strength is 0, which is below Faint, so the next line never
    // reaches through a null tamer.
    const float strength = sky && tamer ? SmoothStep(sky->NightFactor()) : 0.f;
    if (strength >= Faint) return Shine(tamer->Owner(), strength);

    centre.reset();
    key->SetEnabled(false);
    rim->SetEnabled(false);
    for (engine::Light* glow : glows) glow->SetEnabled(false);
}

void NightCharacterLight::Shine(const Entity& tamer, float strength) {
    if (litTamer != &tamer) centre.reset();
    litTamer = tamer;
    const std::vector<const Combatant*> party = PartyAround(tamer);
    Vec3 mean = tamer.Position();
    for (const Combatant* member : party) mean += member->Position();
    // The tamer is the one added, which also keeps the divisor above zero when the party is empty.
    mean /= static_cast<float>(party.size() + 1);
    // An empty centre starts right at the mean, so the lights do not slide in from an old place.
    // After that it follows smoothly as partners join, fall or move.
    centre = Lerp(centre.value_or(mean), mean, engine::EaseShare(FollowRate, Time::Delta()));

    const Vec3 view = ViewDirection();
    const float spread = std::min(glm::distance(*centre, tamer.Position()), WidestSpread);
    // The key backs away as the group spreads: 2.2 at no spread, 3.1 at 3, and at most 4 from a
    // spread of 6 on.
    const float keyDistance = KeyDistance + KeyDistancePerSpread * spread;
    Place(*key, *centre - view * keyDistance + Axis::Up * KeyHeight, KeyIntensity * strength);
    Place(*rim, *centre + view * RimDistance + Axis::Up * RimHeight, RimIntensity * strength);

    for (std::size_t i = 0; i < glows.size(); ++i) {
        // Partners beyond the number of glows get none, and a glow without a partner is put out,
        // since it may have been lit in the last frame.
        if (i >= party.size()) {
            glows[i]->SetEnabled(false);
            continue;
        }
        // Glows belong to places in the list, not to partners, so the colour is set anew in case
        // another partner has moved into this place.
        glows[i]->color = VfxPalette::Of(party[i]->element).mid;
        Place(*glows[i], party[i]->Position() + Axis::Up * GlowHeight, GlowIntensity * strength);
    }
}

}  // namespace game
