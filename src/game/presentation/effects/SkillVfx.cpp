/*
 * Plays the show that belongs to a skill. Play and Preview pack the scene into a Stage, and
 * Perform looks the skill's name up in a table of small scripts, or picks a generic show by dash,
 * radius and element. The scripts call the Stage's steps, which spawn effects through the hub at
 * once, after a delay or when a projectile arrives. Play also silences the caster's ordinary hit
 * sparks and announces the skill, which Preview does not.
 */
#include "game/presentation/effects/SkillVfx.h"

#include "base/Text.h"
#include "game/field/combat/Combatant.h"
#include "game/presentation/effects/CombatVfx.h"
#include "game/presentation/effects/VfxHub.h"

namespace game {
namespace {

constexpr float ProjectileSpeed = 24.f, ShortestTravel = .14f, LongestTravel = .3f;
// Added to the usual travel time. The slowest flight takes 1.6 times .3, or .48 seconds, still
// within the .7 seconds of quiet.
constexpr float QuietAfterArrival = .4f;
constexpr float VortexRadius = 2.4f;

/// An effect at the target, and the skill radius for which it has its own size.
struct Impact {
    std::string key;
    float baseRadius;
    /// Metres to the caster's right.
    float aside = 0.f;
};

struct Flight {
    float arc = 0.f;
    /// Times the usual time of travel.
    float slowness = 1.f;
    /// How far above the caster it sets off.
    float lift = 0.f;
};

/// Where one use of a skill takes place, and the steps that a show is written in. Later steps keep a copy.
struct Stage {
    Vec3 Start() const { return from + Axis::Up * .9f; }
    Vec3 End() const { return center + Axis::Up * .8f; }
    float Travel() const {
        // Six metres take .25 seconds. Two metres would take .08 and are held to .14; twelve would
        // take .5 and are cut to .3.
        return std::clamp(glm::distance(Start(), End()) / ProjectileSpeed, ShortestTravel, LongestTravel);
    }

    void AtCaster(const std::string& key, float scale) const { hub.Spawn(key, from, scale); }

    void AtTarget(const Impact& impact) const {
        // A skill radius of 3 with a base of 1.5 doubles the effect; the clamp keeps extreme radii
        // between half and double size.
        hub.Spawn(impact.key, center + Heading(from, center) * Axis::Right * impact.aside,
                  std::clamp(radius / impact.baseRadius, .5f, 2.f));
    }

    void After(float seconds, const Impact& impact) const {
        // Captures copies, because the Stage and the impact usually live on the caller's stack and
        // are gone when the delay ends. Only the hub is held by reference.
        hub.After(seconds, [*this, impact] { AtTarget(impact); });
    }

    void Line(const std::string& key) const {
        // Spawn may give back an empty handle, and then there is no line to stretch.
        if (const VfxHandle line = hub.Spawn(key, from + Axis::Up * .5f, Heading(from, center)))
            line->SetLine(std::max(FlatDistance(from, center), .5f));
    }

    void Fly(const std::string& head, const Flight& flight, const std::vector<Impact>& impacts) const {
        hub.Fly(head, Start() + Axis::Up * flight.lift, End(), Travel() * flight.slowness, flight.arc,
                [*this, impacts] {
                    for (const Impact& impact : impacts) AtTarget(impact);
                });
    }

    VfxHub& hub;
    Vec3 from, center;
    float radius;
};

struct Show {
    // Lower case without outer spaces, since Perform brings the name into that form before
    // comparing.
    std::string_view skill;
    // A plain function pointer, so the scripts cannot capture and take all they need from the
    // Stage.
    void (*play)(const Stage&);
};

// clang-format off
constexpr Show Shows[] = {
    {"ember spit",     [](const Stage& s) { s.Fly("head:ember", {.arc = .25}, {{"imp:ember", 1.5}}); }},
    {"cinder dash",    [](const Stage& s) { s.Line("line:ember");
                                            s.AtCaster("gimp:Fire", .7);
                                            s.After(.1, {"imp:cinder", 1.8}); }},
    {"inferno breath", [](const Stage& s) { s.Fly("head:ember", {.arc = .1}, {{"imp:cinder", 1.6}});
                                            // The second, higher shot follows .12 seconds later.
                                            // The capture copies the Stage, which the reference
                                            // would not outlive.
                                            s.hub.After(.12, [s] {
                                                s.Fly("head:ember", {.arc = .4}, {{"imp:ember", 1.4}});
                                            }); }},

    {"tide splash",    [](const Stage& s) { s.Fly("head:tide", {.arc = .35}, {{"imp:tide", 2.2}}); }},
    {"undertow",       [](const Stage& s) { s.AtTarget({"vortex:undertow", 2.5}); }},
    {"tidal lance",    [](const Stage& s) { s.Line("line:gale");
                                            // A slowness below 1 speeds the head up: .25 seconds
                                            // become .2.
                                            s.Fly("head:tide", {.slowness = .8}, {{"imp:tide", 2}}); }},

    {"gust",           [](const Stage& s) { s.Fly("head:gust", {}, {{"imp:gust", 2.5}}); }},
    {"gale dive",      [](const Stage& s) { s.Line("line:gale");
                                            s.After(.1, {"imp:gale", 1.5}); }},
    {"razor cyclone",  [](const Stage& s) { s.AtTarget({"vortex:Wind", 2.5});
                                            s.After(.15, {"imp:gust", 2.2}); }},

    {"rock toss",      [](const Stage& s) { s.Fly("head:rock", {.arc = 1.3, .slowness = 1.4}, {{"imp:rock", 1.5}}); }},
    {"quake",          [](const Stage& s) { s.AtCaster("gimp:Earth", .6);
                                            s.After(.12, {"imp:quake", 3.5}); }},
    {"boulder crash",  [](const Stage& s) { s.Fly("head:rock", {.arc = 2.2, .slowness = 1.6, .lift = 1.5},
                                                  {{"imp:rock", 1.8}, {"imp:quake", 4}}); }},

    {"vine lash",      [](const Stage& s) { s.Line("line:vine");
                                            s.After(.1, {"imp:vine", 2}); }},
    {"petal storm",    [](const Stage& s) { s.AtTarget({"vortex:petal", 3.2}); }},
    {"thorn barrage",  [](const Stage& s) { s.Line("line:vine");
                                            s.After(.08, {"imp:vine", 2.2});
                                            // Strikes .6 metres to the right of the first lash,
                                            // .14 seconds after it.
                                            s.After(.22, {.key = "imp:vine", .baseRadius = 2.2, .aside = .6}); }},
};
// clang-format on

void Perform(const Stage& stage, std::string_view skillName, Element element, bool dash) {
    // " Ember Spit " finds "ember spit"; a name that is not in the table falls through to the
    // generic shows.
    const auto* show = std::ranges::find(Shows, base::ToLower(base::Trim(skillName)), &Show::skill);
    if (show != std::end(Shows)) return show->play(stage);

    const Impact impact{VfxHub::Key("gimp", element), 1.5f};
    if (dash) {
        stage.Line(VfxHub::Key("line", element));
        stage.After(.1f, impact);
    } else if (stage.radius >= VortexRadius) {
        // At the threshold radius of 2.4 the vortex is drawn at 2.4 / 2.5 = .96 of its size.
        stage.AtTarget({VfxHub::Key("vortex", element), 2.5f});
    } else {
        stage.Fly(VfxHub::Key("head", element), {.arc = .3f}, {impact});
    }
}

}  // namespace

bool SkillVfx::Play(Combatant* caster, const std::string& skillName, const Vec3& from, const Vec3& center, float radius,
                    bool dash) {
    VfxHub* hub = VfxHub::Instance();
    // Without a hub nothing is shown and Played is not raised.
    if (!hub) return false;
    const Stage stage{*hub, from, center, radius};
    // Needs a CombatVfx on the hub's own entity. A null caster is allowed: no hits are quieted and
    // the element becomes None.
    if (caster) hub->Owner().Get<CombatVfx>()->QuietHits(*caster, stage.Travel() + QuietAfterArrival);
    Perform(stage, skillName, caster ? caster->element : Element::None, dash);
    Played.Raise(caster, skillName, from, center, radius, dash);
    return true;
}

void SkillVfx::Preview(const std::string& skillName, Element element, const Vec3& from, const Vec3& center,
                       float radius, bool dash) {
    VfxHub* hub = VfxHub::Instance();
    // Not-a-number would pass through the clamps into positions and sizes, so such input is
    // dropped here.
    if (!hub || !engine::IsFinite(from) || !engine::IsFinite(center) || !std::isfinite(radius)) return;
    // An enum can hold a number outside its named values; those are shown as None.
    const bool known = element >= Element::None && element <= Element::Aether;
    Perform({*hub, from, center, radius}, skillName, known ? element : Element::None, dash);
}

std::vector<std::string_view> SkillVfx::Choreographed() {
    std::vector<std::string_view> names;
    // The views point at string literals in the table, so they stay valid after the call.
    for (const Show& show : Shows) names.push_back(show.skill);
    return names;
}

}  // namespace game
