/*
 * Fills the path of a line with particles alone, without flashes, rings or discs. Each system
 * emits a single burst at time 0 from a box that is 1 long in z, and the last particles die within
 * .8 s. Elemental takes its colours from the element passed in, and the other builders use fixed
 * palettes.
 */
#include "game/presentation/effects/recipes/Recipes.h"

// A line emits from boxes one metre long, which VfxInstance::SetLine draws out along its path.
namespace game::recipes {
namespace {

void Ember(Recipe& fx, const Pal&) {
    // Negative gravity makes the embers drift upwards.
    fx.Particles("line_embers", Glow).Burst(0, 32).Life(.4, .7).Speed(.1, .8).Size(.1, .2).Tint(Fire.core, Fire.mid)
        .Box(.5, .4, 1).Gravity(-.3).FadeOut(.03, .4).Max(40);
    // These flames shrink to a fifth of their size while the ramp takes their alpha to 0.
    fx.Particles("line_flames", Glow).Burst(0, 16).Life(.3, .55).Speed(0, .5).Size(.5, .8).Tint(White)
        .Ramp(Al(Fire.core, .9), Al(Fire.mid, .8), Al(Fire.dark, 0)).Box(.3, .2, 1).SizeOver(1, .2).Max(24);
    fx.Particles("line_smoke", Smoke).Burst(0, 7).Life(.5, .8).Speed(.2, .6).Size(.6, .9).Tint({.3, .24, .2, .35})
        .Box(.3, .2, 1).SizeOver(.6, 1.4).Spin(0, 360).FadeOut(.1, .3);
}

void Gale(Recipe& fx, const Pal&) {
    // Without drag or gravity a streak covers 9 * .22 = 2 m to 13 * .32 = 4.2 m, so the speed and
    // not the box gives the sense of rush.
    fx.Particles("line_streaks", Glow).Burst(0, 30).Life(.22, .32).Speed(9, 13).Size(.08, .14)
        .Tint(Wind.core, Wind.mid).Box(.7, .5, 1).Stretch(3, .1).FadeOut(.02, .3).Max(36);
    fx.Particles("line_leaves", Leaf).Burst(0, 10).Life(.5, .8).Speed(1, 3).Size(.15, .24).Tint(Wind.mid, Wind.core)
        .Box(.5, .4, 1).Spin(0, 360).SpinRate(-360, 360).FadeOut(.05, .5);
    fx.Particles("line_puff", Smoke).Burst(0, 6).Life(.4, .6).Speed(.2, .6).Size(.5, .8).Tint(Al(White, .2))
        .Box(.4, .3, 1).SizeOver(.6, 1.4).FadeOut(.1, .3);
}

void Vine(Recipe& fx, const Pal&) {
    // Slow leaves with a little gravity sink where they appeared and mark the path.
    fx.Particles("line_leaves", Leaf).Burst(0, 18).Life(.5, .8).Speed(.3, 1.2).Size(.18, .28)
        .Tint(Flora.mid, Flora.core).Box(.3, .3, 1).Gravity(.2).Spin(0, 360).SpinRate(-300, 300).FadeOut(.05, .5)
        .Max(24);
    fx.Particles("line_sparks", Glow).Burst(0, 26).Life(.25, .45).Speed(.2, 1.2).Size(.07, .13)
        .Tint(Flora.core, Flora.mid).Box(.2, .2, 1).FadeOut(.03, .4).Max(30);
}

void Elemental(Recipe& fx, const Pal& element) {
    fx.Particles("line_sparks", Glow).Burst(0, 28).Life(.3, .55).Speed(.2, 1.2).Size(.1, .2)
        .Tint(element.core, element.mid).Box(.4, .3, 1).FadeOut(.03, .4).Max(32);
}

// The bare "line" takes the remaining styles, so new styled rows go above it.
constexpr Entry Entries[] = {
    {"line:ember", "Line:", Ember},
    {"line:gale", "Line:", Gale},
    {"line:vine", "Line:", Vine},
    {"line", "Line:", Elemental},
};

}  // namespace

std::span<const Entry> Lines() {
    return Entries;
}

}  // namespace game::recipes
