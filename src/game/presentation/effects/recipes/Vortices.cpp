/*
 * Builds effects that whirl round a point for about a second and then flash. Unlike a single
 * burst, the circling particles come at a steady rate for a set duration, and the closing flash is
 * delayed to fall near the end of it. These delays are plain numbers, so a change to a duration
 * means moving the flash, and in Undertow the splash, by hand.
 */
#include "game/presentation/effects/recipes/Recipes.h"

// A vortex gathers at a point and ends with a flash.
namespace game::recipes {
namespace {

// Rings close in, and then it splashes.
void Undertow(Recipe& fx, const Pal&) {
    fx.Disc("swirl", Swirl, Al(Water.mid, .85),
            {.radius = {.6, 2.5}, .life = 1.3, .y = .1, .spin = -240, .fadeOut = .55});
    // The radii run from large to small, so the three rings close in, .3 s apart, and end at .5,
    // .8 and 1.1 s.
    fx.Ring(Al(Water.core, .85), {.radius = {2.5, .4}, .life = .5});
    fx.Ring(Al(Water.mid, .8), {.radius = {2.5, .4}, .life = .5, .delay = .3});
    fx.Ring(Al(Water.core, .75), {.radius = {2.5, .4}, .life = .5, .delay = .6});
    // At 70 a second for 1 s about 70 drops are emitted in all, which fits under the limit of 80.
    fx.Particles("drops", Drop).Duration(1).Rate(70).Life(.7, 1).Size(.14, .24)
        .Tint(Al(Water.mid, .95), Al(Water.core, .95)).Flat(1.875, .35).Orbit(4.5, 1.4).FadeOut(.08, .5).Max(80);
    fx.Particles("mist", Smoke).Duration(1).Rate(10).Life(.8, 1.1).Size(1, 1.5).Tint(Al(Water.core, .25)).Flat(2, .4)
        .Orbit(3, .4).SizeOver(.7, 1.3).FadeOut(.15, .3);
    // The late burst stretches the duration to .95 + .05 = 1 s, so that the emitter is still
    // running when the splash is due. The flash below shares the .95 s.
    fx.Particles("end", Drop).Burst(.95, 20).Life(.5, .8).Speed(2, 4.5).Size(.14, .22)
        .Tint(Al(Water.mid, .95), Al(Water.core, .95)).Up(45, .5).Gravity(1.3).FadeOut(.02, .55).Max(24);
    fx.Flash("endflash", Al(Water.core, .6), {.size = 2.6, .life = .3, .delay = .95, .y = .3});
}

// Leaves circle against the petals.
void PetalStorm(Recipe& fx, const Pal&) {
    fx.Disc("swirl", Swirl, Mix(Flora.mid, Pink, .5, .75),
            {.radius = {.6, 2.5}, .life = 1.6, .y = .1, .spin = 200, .fadeOut = .55});
    fx.Ring(Al(Pink, .8), {.radius = {.3, 2.5}, .life = .6});
    fx.Particles("petals", Petal).Duration(1.2).Rate(60).Life(.9, 1.4).Size(.2, .34).Tint(Pink, White).Flat(1.75, .4)
        .Orbit(4.2, 1.6).Spin(0, 360).SpinRate(-300, 300).FadeOut(.08, .55).Max(90);
    // The negative orbit sends the leaves round against the petals' 4.2 radians a second.
    fx.Particles("leaves", Leaf).Duration(1.2).Rate(26).Life(.9, 1.3).Size(.18, .3).Tint(Flora.mid, Flora.core)
        .Flat(1.5, .4).Orbit(-3.6, 1.2).Spin(0, 360).SpinRate(-360, 360).FadeOut(.08, .55).Max(40);
    fx.Particles("glints", Star).Duration(1.2).Rate(24).Life(.5, .8).Size(.1, .2).Tint(Flora.core, Pink).Flat(2, .5)
        .Orbit(3, .8).Spin(0, 360).FadeOut(.08, .5).Max(40);
    // It starts .1 s before the emitters stop at 1.2 s, while the petals are still dense.
    fx.Flash("endflash", Al(Pink, .5), {.size = 3, .life = .35, .delay = 1.1, .y = .4});
}

void Elemental(Recipe& fx, const Pal& element) {
    fx.Disc("swirl", Swirl, Al(element.mid, .8),
            {.radius = {.6, 2.5}, .life = 1.2, .y = .1, .spin = 260, .fadeOut = .55});
    fx.Ring(Al(element.core, .85), {.radius = {.3, 2.5}, .life = .55});
    // 70 * .9 = 63 motes, under the limit of 70. Raise the limit along with the rate or the
    // duration.
    fx.Particles("motes", Glow).Duration(.9).Rate(70).Life(.6, .9).Size(.12, .22).Tint(element.core, element.mid)
        .Flat(1.875, .35).Orbit(4.5, 1.4).FadeOut(.08, .5).Max(70);
    fx.Flash("endflash", Al(element.core, .55), {.size = 2.6, .life = .3, .delay = .85, .y = .3});
}

constexpr Entry Entries[] = {
    {"vortex:undertow", "Vortex:", Undertow},
    {"vortex:petal", "Vortex:", PetalStorm},
    {"vortex", "Vortex:", Elemental},
};

}  // namespace

std::span<const Entry> Vortices() {
    return Entries;
}

}  // namespace game::recipes
