/*
 * Builds the moment of a hit from a soft flash, bursts of particles, and flat or upright meshes
 * that grow as they fade. Each builder only adds pieces to the Recipe it is given, which stays
 * inactive until Recipe::Start, so timing comes from delays and burst times and not from the order
 * of the calls. The fixed styles take their colours from the palette constants and ignore the
 * element passed in, while GenericImpact reads it. The table at the end ties keys to builders, and
 * Impacts hands it out.
 */
#include "game/presentation/effects/recipes/Recipes.h"

namespace game::recipes {
namespace {

// Opaque or not does not matter here, as Ember and Cinder set the alpha to .4 where they use it.
constexpr Color Soot{.28, .22, .2};

void Ember(Recipe& fx, const Pal&) {
    fx.Flash("flash", Al(Fire.core, .9), {.size = 3.2, .life = .28});
    // Ramp carries the fade in its alpha, from .95 through .85 to 0, so this chain has no FadeOut.
    // Negative gravity lets the flames rise. Max comes after Burst and replaces the default of 64
    // unchecked, so it must stay at or above the 14 that appear at once.
    fx.Particles("flames", Glow).Burst(0, 14).Life(.4, .75).Speed(.8, 2.2).Size(.55, .95).Tint(White)
        .Ramp(Al(Fire.core, .95), Al(Fire.mid, .85), Al(Fire.dark, 0)).Up(30, .45).SizeOver(.7, 1.25).Gravity(-.15)
        .Max(24);
    fx.Particles("embers", Glow).Burst(0, 16).Life(.5, .95).Speed(2, 5).Size(.06, .12).Tint(Fire.core, Fire.mid)
        .Sphere(.15).Stretch(1, .06).Gravity(.7).FadeOut(.02, .4);
    // A burst at .05 s stretches the emitter's duration to .1 s, and the smoke starts just behind
    // the flames.
    fx.Particles("smoke", Smoke).Burst(.05, 4).Life(.8, 1.1).Speed(.3, .9).Size(.8, 1.2).Tint(Al(Soot, .4)).Up(20, .4)
        .SizeOver(.6, 1.5).Spin(0, 360).FadeOut(.15, .3);
    fx.Ring(Al(Fire.mid, .9), {.radius = {.25, 1.5}, .life = .45});
}

void Cinder(Recipe& fx, const Pal&) {
    // The shaft widens from .5 to 1 m and starts to fade at .35 of its .6 s, which is at .21 s.
    fx.Column(Al(Fire.mid, .9), {.radius = {.5, 1}, .height = 3.6, .life = .6, .fadeOut = .35});
    fx.Flash("flash", Al(Fire.core, .95), {.size = 4, .life = .3, .y = .5});
    fx.Particles("flames", Glow).Burst(0, 26).Life(.45, .8).Speed(3, 6).Size(.6, 1).Tint(White)
        .Ramp(Al(Fire.core, .95), Al(Fire.mid, .85), Al(Fire.dark, 0)).Up(18, .6).Drag(1.5).SizeOver(.8, 1.3).Max(34);
    fx.Particles("embers", Glow).Burst(0, 24).Life(.6, 1.1).Speed(3, 7).Size(.06, .13).Tint(Fire.core, Fire.mid)
        .Up(60, .5).Stretch(1, .06).Gravity(.8).FadeOut(.02, .4).Max(30);
    fx.Particles("smoke", Smoke).Burst(.05, 5).Life(.9, 1.2).Speed(.4, 1.1).Size(.9, 1.4).Tint(Al(Soot, .4)).Up(25, .5)
        .SizeOver(.6, 1.6).Spin(0, 360).FadeOut(.15, .3);
    // At .06 m it lies just under the rings, whose default height is .07 m, so the pictures do not
    // share a plane.
    fx.Disc("scorch", Crack, Al(Fire.mid, .95), {.radius = {.4, 1.8}, .life = .85, .y = .06, .fadeOut = .35});
    fx.Ring(Al(Fire.core, .9), {.radius = {.25, 1.8}, .life = .5});
    // A second, smaller wave that starts .15 s after the first ring and ends at .65 s.
    fx.Ring(Al(Fire.mid, .8), {.radius = {.2, 1.4}, .life = .5, .delay = .15});
}

void Tide(Recipe& fx, const Pal&) {
    fx.Flash("flash", Al(Water.core, .8), {.size = 3.2, .life = .28, .y = .3});
    // The drops leave a disc of .6 m radius in a wide cone, and gravity above Earth's own bends
    // them back down into a crown.
    fx.Particles("crown", Drop).Burst(0, 24).Life(.55, .85).Speed(2.5, 5.2).Size(.14, .24)
        .Tint(Al(Water.mid, .95), Al(Water.core, .95)).Up(50, .6).Gravity(1.3).FadeOut(.02, .55).Max(30);
    fx.Particles("foam", Glow).Burst(0, 14).Life(.3, .5).Speed(1.5, 3.5).Size(.07, .12).Tint(White, Water.core)
        .Flat(.5, .5).Drag(2).FadeOut(.02, .4);
    fx.Particles("mist", Smoke).Burst(0, 6).Life(.6, .9).Speed(.3, 1).Size(1, 1.6).Tint(Al(Water.core, .3)).Flat(.7, 1)
        .SizeOver(.6, 1.4).Spin(0, 360).FadeOut(.1, .3);
    fx.Ring(Al(Water.mid, .95), {.radius = {.3, 2.2}, .life = .5});
    fx.Ring(Al(Water.core, .85), {.radius = {.2, 1.6}, .life = .5, .delay = .12});
}

void Gust(Recipe& fx, const Pal&) {
    // It turns 380 * .6 = 228 degrees in its life. Growth eases out, so at half its life three
    // quarters are done and the radius is .5 + .75 * 2 = 2 m.
    fx.Disc("swirl", Swirl, Al(Wind.mid, .9), {.radius = {.5, 2.5}, .life = .6, .y = .12, .spin = 380, .fadeOut = .35});
    fx.Ring(Al(Wind.core, .8), {.radius = {.3, 2.5}, .life = .4});
    fx.Particles("streaks", Glow).Burst(0, 20).Life(.28, .45).Speed(4, 8.5).Size(.08, .13).Tint(Wind.core, Wind.mid)
        .Flat(.3, 1).Stretch(2.4, .1).Drag(2).FadeOut(.02, .3);
    // In a life of .7 to 1.1 s a leaf circles by 3.5 to 5.5 radians while it climbs at 1.2 m/s.
    // Orbit sets the drift as well, and a Velocity call after it would zero the orbit.
    fx.Particles("leaves", Leaf).Burst(0, 9).Life(.7, 1.1).Speed(1.5, 3.2).Size(.16, .26).Tint(Wind.mid, Wind.core)
        .Flat(.4, 1).Orbit(5, 1.2).Spin(0, 360).SpinRate(-360, 360).Gravity(.1).FadeOut(.05, .5);
    fx.Flash("flash", Al(Wind.core, .7), {.size = 2.8, .life = .26, .y = .4});
}

void Gale(Recipe& fx, const Pal&) {
    fx.Column(Al(Wind.mid, .75), {.radius = {.7, 1.5}, .height = 2.9, .life = .5, .spin = 520, .fadeOut = .4});
    fx.Disc("swirl", Swirl, Al(Wind.core, .9),
            {.radius = {.4, 1.8}, .life = .5, .y = .12, .spin = 520, .fadeOut = .35});
    // Gust sends its streaks out along the ground; this cone of 25 degrees sends them up with the
    // column.
    fx.Particles("streaks", Glow).Burst(0, 22).Life(.3, .45).Speed(4, 8).Size(.08, .13).Tint(Wind.core, Wind.mid)
        .Up(25, .5).Stretch(2.4, .1).Drag(1.5).FadeOut(.02, .3);
    fx.Particles("leaves", Leaf).Burst(0, 8).Life(.7, 1).Speed(1.5, 3).Size(.16, .24).Tint(Wind.mid, Wind.core)
        .Flat(.4, 1).Orbit(6, 2).Spin(0, 360).SpinRate(-360, 360).FadeOut(.05, .5);
    fx.Ring(Al(Wind.core, .85), {.radius = {.2, 1.7}, .life = .4});
    fx.Flash("flash", Al(Wind.core, .75), {.size = 3.2, .life = .26, .y = .7});
}

void Boulder(Recipe& fx, const Pal&) {
    fx.Flash("flash", Al(Earth.core, .8), {.size = 2.6, .life = .24, .y = .3});
    // UseMesh replaces the whole look, so it cannot be combined with Stretch. TumbleRate zeroes
    // the plain spin, and a SpinRate after it would zero the tumble.
    fx.Particles("debris", Rock).Burst(0, 9).Life(.8, 1.2).Speed(2.2, 4.6).Size(.12, .26).Tint(Earth.mid, Earth.dark)
        .UseMesh(VfxMeshes::Rock()).Tumble().TumbleRate(520).Up(50, .35).Gravity(1.7).FadeOut(.01, .75);
    // The earth colour goes a quarter of the way to white, at half alpha.
    fx.Particles("dust", Smoke).Burst(0, 7).Life(.6, .95).Speed(.6, 1.6).Size(.7, 1.1)
        .Tint(Mix(Earth.mid, White, .25, .5)).Flat(.5, 1).SizeOver(.6, 1.5).Spin(0, 360).FadeOut(.1, .3);
    fx.Particles("chips", Glow).Burst(0, 12).Life(.3, .5).Speed(2, 5).Size(.05, .1).Tint(Earth.core, Earth.mid)
        .Sphere(.1).Stretch(1, .05).Gravity(1).FadeOut(.02, .4);
    fx.Disc("dustring", DustRing, Mix(Earth.mid, White, .3, .6), {.radius = {.2, 1.6}, .life = .45});
}

void Quake(Recipe& fx, const Pal&) {
    // A Crack picture reaches the edge of its mesh, so the mesh is twice the radius wide and grows
    // from 1.2 to 7 m.
    fx.Disc("cracks", Crack, Al(Earth.mid, .95), {.radius = {.6, 3.5}, .life = .95, .y = .06, .fadeOut = .4});
    fx.Disc("dustring1", DustRing, Mix(Earth.mid, White, .3, .65), {.radius = {.3, 3.6}, .life = .6, .y = .08});
    // It trails the first dust ring by .12 s, stays smaller, and outlasts it, ending at .67 s
    // against .6 s.
    fx.Disc("dustring2", DustRing, Mix(Earth.mid, White, .3, .5),
            {.radius = {.2, 2.6}, .life = .55, .delay = .12, .y = .08});
    fx.Flash("flash", Al(Earth.core, .8), {.size = 4, .life = .3, .y = .4});
    fx.Particles("debris", Rock).Burst(.02, 18).Life(.9, 1.4).Speed(3, 7).Size(.14, .32).Tint(Earth.mid, Earth.dark)
        .UseMesh(VfxMeshes::Rock()).Tumble().TumbleRate(480).Up(70, 1.2).Gravity(1.9).FadeOut(.01, .75).Max(24);
    // A thickness of .2 keeps the dust near the rim of the 2 m circle, and the drift lifts it at
    // .8 m/s on top of its own speed.
    fx.Particles("dust", Smoke).Burst(0, 14).Life(.8, 1.2).Speed(.8, 2.2).Size(.9, 1.5)
        .Tint(Mix(Earth.mid, White, .25, .5)).Flat(2, .2).Velocity(0, .8, 0).SizeOver(.6, 1.6).Spin(0, 360)
        .FadeOut(.1, .3).Max(20);
    fx.Particles("chips", Glow).Burst(0, 20).Life(.4, .7).Speed(3, 7).Size(.06, .12).Tint(Earth.core, Earth.mid)
        .Up(60, .8).Stretch(1, .05).Gravity(1.2).FadeOut(.02, .4);
}

void Vine(Recipe& fx, const Pal&) {
    fx.Flash("flash", Al(Flora.core, .8), {.size = 3, .life = .26, .y = .3});
    fx.Particles("leaves", Leaf).Burst(0, 16).Life(.6, 1).Speed(2, 5).Size(.18, .3).Tint(Flora.mid, Flora.core)
        .Sphere(.2).Gravity(.5).Drag(1.2).Spin(0, 360).SpinRate(-400, 400).FadeOut(.03, .55).Max(24);
    fx.Particles("sparks", Glow).Burst(0, 14).Life(.3, .55).Speed(2, 5).Size(.08, .14).Tint(Flora.core, Flora.mid)
        .Sphere(.1).Stretch(1.1, .06).Gravity(.6).FadeOut(.02, .35);
    fx.Ring(Al(Flora.mid, .9), {.radius = {.25, 2}, .life = .45});
    // The negative spin turns it 150 degrees the other way from the wind swirls.
    fx.Disc("swirl", Swirl, Al(Flora.core, .7),
            {.radius = {.4, 1.8}, .life = .5, .y = .1, .spin = -300, .fadeOut = .35});
}

// Works for whichever element it is handed, since it takes its three shades from the argument.
// Keep the fixed palettes out of it.
void GenericImpact(Recipe& fx, const Pal& element) {
    fx.Flash("flash", Al(element.core, .9), {.size = 3, .life = .28, .y = .3});
    fx.Particles("sparks", Glow).Burst(0, 16).Life(.3, .6).Speed(2.5, 6).Size(.08, .15).Tint(element.mid, element.core)
        .Sphere(.12).Stretch(1.1, .06).Gravity(.6).Drag(1).FadeOut(.02, .35);
    fx.Particles("stars", Star).Burst(0, 4).Life(.35).Speed(.5, 1.5).Size(.5, .8).Tint(element.core).Sphere(.3)
        .Spin(0, 360).SizeOver(.5, 1.2).FadeOut(.08, .3);
    fx.Particles("puff", Smoke).Burst(.02, 4).Life(.5, .8).Speed(.3, .9).Size(.7, 1.1).Tint(Al(element.dark, .4))
        .Up(25, .4).SizeOver(.6, 1.4).FadeOut(.1, .3);
    fx.Ring(Al(element.mid, .9), {.radius = {.25, 1.5}, .life = .45});
}

// The bare "imp" catches the styles without a row of their own and builds nothing for them, so it
// has to stay behind the styled keys. "GenericImpact" has no colon and is a name of its own, not a
// fallback for "Impact:".
constexpr Entry Entries[] = {
    {"imp:ember", "Impact:", Ember},
    {"imp:cinder", "Impact:", Cinder},
    {"imp:tide", "Impact:", Tide},
    {"imp:gust", "Impact:", Gust},
    {"imp:gale", "Impact:", Gale},
    {"imp:rock", "Impact:", Boulder},
    {"imp:quake", "Impact:", Quake},
    {"imp:vine", "Impact:", Vine},
    {"imp", "Impact:", [](Recipe&, const Pal&) {}},
    {"gimp", "GenericImpact", GenericImpact},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Entry> Impacts() {
    return Entries;
}

}  // namespace game::recipes
