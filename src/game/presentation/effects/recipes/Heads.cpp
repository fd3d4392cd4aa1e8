/*
 * Builds the looping heads of projectiles from streams, with a mesh in two of them. Ember, Tide,
 * Gust and Boulder have fixed colours and ignore the palette passed in, while Elemental uses it
 * and so serves as the general head. Heads hands out the table that ties them to their keys.
 */
#include "game/presentation/effects/recipes/Recipes.h"

// The head of a projectile loops until its flight ends it. Its core rides along, and the rest is left as a trail.
namespace game::recipes {
namespace {

void Ember(Recipe& fx, const Pal&) {
    // LocalSpace is what makes the core ride along. At 40 a second and .07 s of life, about three
    // overlap, so the light looks steady.
    fx.Stream("core", Glow).Rate(40).Life(.07).Size(1.35).Tint(Al(Fire.mid, .9)).LocalSpace().Max(10);
    fx.Stream("core2", Glow).Rate(40).Life(.07).Size(.7).Tint(Fire.core).LocalSpace().Max(10);
    // White leaves the colours of the ramp as they are, and the ramp ends at alpha 0, so the flame
    // needs no FadeOut.
    fx.Stream("flame", Glow).Rate(80).Life(.22, .4).Speed(0, .4).Size(.6, .85).Tint(White)
        .Ramp(Al(Fire.core, .95), Al(Fire.mid, .8), Al(Fire.dark, 0)).SizeOver(1, .15).Sphere(.1).Max(60);
    fx.Stream("embers", Glow).Rate(26).Life(.4, .7).Speed(.3, 1).Size(.05, .1).Tint(Fire.core).Sphere(.18)
        .Gravity(-.25).FadeOut(.05, .4).Max(30);
}

void Tide(Recipe& fx, const Pal&) {
    fx.Stream("core", Glow).Rate(40).Life(.07).Size(1.25).Tint(Al(Water.mid, .9)).LocalSpace().Max(10);
    fx.Stream("core2", Glow).Rate(30).Life(.07).Size(.6).Tint(Water.core).LocalSpace().Max(10);
    // Positive gravity makes the drops fall away from the path, where the embers of Ember rise.
    fx.Stream("drops", Drop).Rate(45).Life(.3, .5).Speed(.2, .9).Size(.18, .3).Tint(Water.mid, Water.core).Sphere(.12)
        .Gravity(.8).FadeOut(.05, .5).Max(40);
    fx.Stream("foam", Glow).Rate(25).Life(.3, .5).Speed(.1, .5).Size(.05, .09).Tint(White).Sphere(.15).FadeOut(.05, .4)
        .Max(24);
}

void Gust(Recipe& fx, const Pal&) {
    // The start and end scales are equal, so the blade keeps its size in flight.
    fx.Mesh("slash", VfxMeshes::QuadFlat(), Slash,
            {.color = Al(Wind.core, .95), .scaleFrom = {1.7, 1, 1.5}, .scaleTo = {1.7, 1, 1.5}, .life = 4,
             .fadeInFrac = .01, .fadeOutFrac = 1, .baseEuler = {-35, 0, 0}});
    fx.Stream("trail", Glow).Rate(70).Life(.25, .35).Speed(0, .3).Size(.18, .26).Tint(Wind.core, Wind.mid).Sphere(.35)
        .SizeOver(1, .1).FadeOut(.04, .3).Max(40);
    fx.Stream("leaves", Leaf).Rate(14).Life(.6, .9).Speed(.3, .9).Size(.15, .24).Tint(Wind.mid, Wind.core).Sphere(.25)
        .Gravity(.15).Spin(0, 360).SpinRate(-300, 300).FadeOut(.05, .5).Max(24);
}

void Boulder(Recipe& fx, const Pal&) {
    // Unequal spin rates on the three axes make the rock tumble.
    fx.Mesh("rock", VfxMeshes::Rock(), Rock,
            {.color = Mix(Earth.mid, Earth.dark, .25, 1), .scaleFrom = Vec3(.55), .scaleTo = Vec3(.55), .life = 4,
             .fadeInFrac = .01, .fadeOutFrac = 1, .spin = {520, 330, 120}});
    fx.Stream("dust", Smoke).Rate(28).Life(.35, .55).Speed(.2, .6).Size(.22, .34).Tint(Mix(Earth.mid, White, .2, .45))
        .Sphere(.15).SizeOver(.6, 1.4).Spin(0, 360).FadeOut(.05, .3).Max(30);
    fx.Stream("chips", Glow).Rate(20).Life(.25, .4).Speed(.2, .8).Size(.05, .09).Tint(Earth.core).Sphere(.2)
        .Gravity(.6).FadeOut(.05, .4).Max(20);
}

void Elemental(Recipe& fx, const Pal& element) {
    fx.Stream("core", Glow).Rate(40).Life(.07).Size(1.2).Tint(Al(element.mid, .9)).LocalSpace().Max(10);
    fx.Stream("core2", Glow).Rate(40).Life(.07).Size(.6).Tint(element.core).LocalSpace().Max(10);
    // Built like the flame of Ember, but from the passed palette. At most about 27 are alive at
    // once, 70 x .38, so the cap of 50 leaves room.
    fx.Stream("trail", Glow).Rate(70).Life(.22, .38).Speed(0, .4).Size(.5, .7).Tint(White)
        .Ramp(Al(element.core, .95), Al(element.mid, .8), Al(element.dark, 0)).SizeOver(1, .15).Sphere(.1).Max(50);
    fx.Stream("sparks", Star).Rate(20).Life(.3, .5).Speed(.3, 1).Size(.1, .18).Tint(element.core, element.mid)
        .Sphere(.2).Spin(0, 360).FadeOut(.05, .4).Max(20);
}

// The bare head key belongs to the one recipe that takes any palette.
constexpr Entry Entries[] = {
    {"head:ember", "Head:", Ember},
    {"head:tide", "Head:", Tide},
    {"head:gust", "Head:", Gust},
    {"head:rock", "Head:", Boulder},
    {"head", "Head:", Elemental},
};

}  // namespace

std::span<const Entry> Heads() {
    return Entries;
}

}  // namespace game::recipes
