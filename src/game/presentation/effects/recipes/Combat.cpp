/*
 * Composes the effects for blows, deaths, healing, growth and battle boosts from bursts, rings,
 * discs, columns and meshes. Hit, Death and Evolve take their colours from the palette passed in,
 * while the others ignore it and keep fixed ones, so they read the same for any element. Combat
 * hands out the table that ties each recipe to its key.
 */
#include "game/presentation/effects/recipes/Recipes.h"

namespace game::recipes {
namespace {

constexpr Color Mint{.45, 1, .6}, PaleMint{.92, 1, .94}, SkyBlue{.45, .82, 1};

// At the chest of whoever is struck.
void Hit(Recipe& fx, const Pal& element) {
    // One particle that shrinks from 1.9 to about .67 as it fades, so the blow looks sharp and
    // does not swell.
    fx.Particles("flash", Glow).Burst(0, 1).Life(.18).Size(1.9).Tint(Al(element.core, .95)).SizeOver(1, .35)
        .FadeOut(.02, .3);
    fx.Particles("sparks", Glow).Burst(0, 12).Life(.25, .45).Speed(3.5, 8).Size(.15, .27)
        .Tint(element.mid, element.core).Sphere(.08).Stretch(1.2, .08).Gravity(.5).Drag(1.2).FadeOut(.02, .25);
    fx.Particles("star", Star).Burst(0, 2).Life(.28).Size(.85, 1.15).Tint(element.core).Spin(0, 360).SizeOver(.6, 1.2)
        .FadeOut(.08, .3);
}

// At the chest, so its ring lies below.
void Death(Recipe& fx, const Pal& element) {
    fx.Flash("flash", Al(element.core, .85), {.size = 3.2, .life = .3});
    fx.Particles("puff", Smoke).Burst(0, 5).Life(.6, .95).Speed(.3, 1).Size(1, 1.5).Tint(Al(element.dark, .5))
        .Sphere(.3).SizeOver(.6, 1.5).Gravity(-.05).Spin(0, 360).FadeOut(.1, .25);
    // Negative gravity draws the motes up, and at -.4 much harder than the smoke at -.05, so they
    // part from it.
    fx.Particles("motes", Glow).Burst(.02, 18).Life(.8, 1.3).Speed(.8, 2.6).Size(.18, .34)
        .Tint(element.mid, element.core).Sphere(.25).Gravity(-.4).Drag(1.4).FadeOut(.05, .4);
    fx.Ring(Al(element.mid, .9), {.radius = {.3, 1.2}, .life = .5, .y = -.62});
}

void Heal(Recipe& fx, const Pal&) {
    // At 14 a second, .7 s gives about ten plus signs, against some 18 sparkles.
    fx.Particles("plus", Plus).Duration(.7).Rate(14).Life(.9, 1.2).Speed(.8, 1.4).Size(.46, .64).Tint(Mint, PaleMint)
        .Up(8, .5).FadeOut(.1, .45);
    fx.Particles("sparkle", Star).Duration(.7).Rate(26).Life(.7, 1).Speed(.4, 1.2).Size(.22, .36).Tint(PaleMint, Mint)
        .Up(25, .6).Spin(0, 360).FadeOut(.08, .45);
    fx.Ring(Al(Mint, .9), {.radius = {.3, 1.3}, .life = .6});
    fx.Flash("glow", Al(Mint, .6), {.size = 2.6, .life = .45, .y = .6});
}

void LevelUp(Recipe& fx, const Pal&) {
    fx.Column(Al(Light.mid, .9), {.radius = {.45, 1.05}, .height = 5.5, .life = 1.3, .fadeOut = .45});
    fx.Disc("rune", Rune, Al(Light.mid, .9), {.radius = {.8, 2.3}, .life = 1.5, .spin = 70, .fadeOut = .5});
    fx.Ring(Al(Light.core, .9), {.radius = {.4, 2.8}, .life = .7});
    // Starts .22 s after the first ring and stays smaller, so the two read as a double wave.
    fx.Ring(Al(Light.mid, .8), {.radius = {.3, 2.2}, .life = .7, .delay = .22});
    fx.Particles("rise", Star).Duration(1).Rate(34).Life(.9, 1.4).Speed(1.2, 2.8).Size(.18, .34)
        .Tint(Light.core, Light.mid).Up(6, .95).Spin(0, 360).FadeOut(.08, .45).Max(60);
    fx.Flash("flash", Al(Light.core, .7), {.size = 3.2, .life = .5, .delay = .1, .y = 1.4});
}

void Evolve(Recipe& fx, const Pal& element) {
    fx.Flash("flash", Mix(element.core, Light.core, .5, .85), {.size = 5, .life = .55, .y = 1});
    fx.Column(Al(element.mid, .9), {.radius = {.7, 1.4}, .height = 7, .life = 1.5, .spin = 90, .fadeOut = .45});
    fx.Disc("rune", Rune, Al(element.mid, .95), {.radius = {1, 3.2}, .life = 1.6, .spin = 120, .fadeOut = .5});
    fx.Ring(Al(element.core, .9), {.radius = {.5, 3.6}, .life = .75});
    fx.Ring(Al(element.mid, .85), {.radius = {.4, 3}, .life = .75, .delay = .2});
    // The last of three rings, .2 s apart, ends at 1.15 s. Each ends smaller than the one before
    // it, so they stay apart to the eye.
    fx.Ring(Al(Light.mid, .8), {.radius = {.3, 2.4}, .life = .75, .delay = .4});
    // At 110 a second, .9 s makes 99 particles, just under the cap of 110. Raise the cap along
    // with the rate or the duration, or the spiral may thin out.
    fx.Particles("spiral", Glow).Duration(.9).Rate(110).Life(.7, 1).Size(.14, .26).Tint(element.core, element.mid)
        .Flat(1.2, 0).Orbit(5.5, 3.2).FadeOut(.06, .4).Max(110);
    fx.Particles("stars", Star).Burst(.25, 26).Life(.8, 1.2).Speed(2.5, 6).Size(.3, .5).Tint(element.core, Light.core)
        .Sphere(.3).Gravity(-.1).Drag(1.5).Spin(0, 360).FadeOut(.05, .4).At(0, 1, 0);
}

void Cheer(Recipe& fx, const Pal&) {
    fx.Ring(Al(Gold, .9), {.radius = {.3, 1.7}, .life = .6});
    fx.Particles("sparks", Star).Duration(.8).Rate(30).Life(.8, 1.2).Speed(1, 2.4).Size(.28, .46)
        .Tint(Gold, {1, .97, .85}).Up(10, .7).Spin(0, 360).FadeOut(.06, .45);
    // Only about five arrows appear, 7 x .7, few enough to be read one by one.
    fx.Particles("arrows", Arrow).Duration(.7).Rate(7).Life(1, 1.3).Speed(.9, 1.4).Size(.52, .68).Tint(Gold).Up(2, .5)
        .FadeOut(.1, .5);
    fx.Flash("flash", Al(Gold, .65), {.size = 3, .life = .35, .y = .9});
}

void Guard(Recipe& fx, const Pal&) {
    // The dome swells round a height of .85, where the flash sits too. The flash is over after .3
    // s, and the dome goes on to 1 s.
    fx.Mesh("dome", VfxMeshes::Sphere(), Shield,
            {.color = SkyBlue, .scaleFrom = Vec3(1.3), .scaleTo = Vec3(2.4), .life = 1,
             .fadeInFrac = .12, .fadeOutFrac = .35, .position = {0, .85, 0}, .spin = {0, 50, 0}});
    fx.Ring(Al(SkyBlue, .9), {.radius = {.3, 1.4}, .life = .6});
    fx.Particles("sparks", Glow).Burst(0, 16).Life(.4, .6).Speed(1.5, 3).Size(.15, .25).Tint({.9, .98, 1}, SkyBlue)
        .Flat(.9, 0).Stretch(1.2, .06).Drag(2).FadeOut(.02, .3).At(0, .2, 0);
    fx.Flash("flash", Al(SkyBlue, .5), {.size = 2, .life = .3, .y = .85});
}

// Its arrows are upside down, and sink.
void Hex(Recipe& fx, const Pal&) {
    fx.Disc("rune", Rune, Al(Shadow.mid, .95), {.radius = {.6, 2.2}, .life = 1.5, .spin = -80, .fadeOut = .5});
    fx.Particles("smoke", Smoke).Duration(.8).Rate(16).Life(.9, 1.3).Speed(.4, 1).Size(.9, 1.3)
        .Tint(Al(Shadow.dark, .65)).Up(15, .6).SizeOver(.7, 1.5).Spin(0, 360).FadeOut(.12, .3);
    // Equal limits of 180 leave no chance in the turn, so each arrow points down, and gravity
    // draws them from 1.9 towards the ground.
    fx.Particles("arrows", Arrow).Duration(.7).Rate(7).Life(1, 1.2).Size(.52, .68).Tint(Shadow.mid).Spin(180, 180)
        .Flat(.45, 1).Gravity(.2).FadeOut(.1, .5).At(0, 1.9, 0);
    // Positive gravity pulls these down as well, unlike the motes of Death, which rise.
    fx.Particles("motes", Glow).Burst(0, 16).Life(.7, 1.1).Speed(.5, 1.5).Size(.16, .28).Tint(Shadow.mid, Shadow.core)
        .Sphere(.5).Gravity(.15).Drag(1).FadeOut(.05, .4).At(0, .9, 0);
    fx.Flash("flash", Al(Shadow.mid, .6), {.size = 3, .life = .35, .y = .9});
}

// The table needs one signature, so recipes with fixed colours still take a palette and leave it
// unnamed.
constexpr Entry Entries[] = {
    {"hit", "Hit", Hit},
    {"death", "Death", Death},
    {"heal", "Heal", Heal},
    {"levelup", "LevelUp", LevelUp},
    {"evolve", "Evolve", Evolve},
    {"cheer", "Cheer", Cheer},
    {"guard", "Guard", Guard},
    {"hex", "Hex", Hex},
};

}  // namespace

std::span<const Entry> Combat() {
    return Entries;
}

}  // namespace game::recipes
