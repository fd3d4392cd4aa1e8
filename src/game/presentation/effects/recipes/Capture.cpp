/*
 * Builds the layers of the capture effects: particles, rings, discs, columns and meshes. Each
 * recipe in the table fills the Recipe it is given and is tied there to its key, and Capture hands
 * out that table. Recipes with an unnamed palette look the same for each element. Heights are
 * relative to the spawn point, which is the ground for some and the chest or the hand for others.
 * OrbGlow stands outside the table and is reached by its name.
 */
#include "game/presentation/effects/recipes/Recipes.h"

namespace game::recipes {
namespace {

constexpr Color Ivory{1, .98, .9};

// The window in the glow texture has no width: u stays at .5 and v runs from .4 to .6, so nothing
// varies round the egg. Both shells share this centre and life, so the smaller one stays inside
// the larger as they grow.
void EggShell(Recipe& fx, std::string name, const Color& color, const Vec3& from, const Vec3& to) {
    FxMesh& shell = fx.Mesh(std::move(name), VfxMeshes::Sphere(), Glow,
                            {.color = color, .scaleFrom = from, .scaleTo = to, .life = 2.4,
                             .fadeInFrac = .1, .fadeOutFrac = .75, .position = {0, .45, 0}});
    // Only the heart of the glow, or the egg would shine on one side.
    shell.Owner().Get<engine::Renderer>()->overrides.SetTextureScaleOffset({0, .2}, {.5, .4});
}

void CaptureThrow(Recipe& fx, const Pal&) {
    fx.Flash("flash", Al(Gold, .85), {.size = 2.4, .life = .3});
    fx.Particles("stars", Star).Burst(0, 7).Life(.4, .6).Speed(1.5, 3.5).Size(.32, .52).Tint(Gold, White).Sphere(.1)
        .Drag(2).Spin(0, 360).FadeOut(.05, .4);
}

// At the chest, so its rings lie below.
void CaptureOk(Recipe& fx, const Pal&) {
    fx.Flash("flash", Al(Ivory, .9), {.size = 3.6, .life = .5});
    // Success spawns this .6 above the ground, so a y of -.55 puts the rings .05 over it, and the
    // column at -.6 starts right on it.
    fx.Ring(Al(Ivory, .9), {.radius = {.3, 2.4}, .life = .6, .y = -.55});
    fx.Ring(Al(Gold, .9), {.radius = {.3, 1.8}, .life = .6, .delay = .15, .y = -.55});
    fx.Column(Mix(Ivory, Gold, .4, .85), {.radius = {.4, .85}, .height = 4.5, .life = 1, .y = -.6, .fadeOut = .45});
    // At 60 a second, .6 s makes about 36 stars, so the cap of 60 does not cut in.
    fx.Particles("spiral", Star).Duration(.6).Rate(60).Life(.7, 1).Size(.2, .34).Tint(Gold, Ivory).Flat(.9, 0)
        .Orbit(6, 2.6).Spin(0, 360).FadeOut(.06, .4).Max(60).At(0, -.5, 0);
    fx.Particles("burst", Star).Burst(.05, 20).Life(.9).Speed(2, 5).Size(.2, .38).Tint(Gold, Ivory).Sphere(.2)
        .Drag(1.4).Spin(0, 360).FadeOut(.05, .4);
}

void CaptureFail(Recipe& fx, const Pal&) {
    fx.Particles("puff", Smoke).Burst(0, 6).Life(.5, .8).Speed(.8, 1.8).Size(.6, 1).Tint(Al(None.dark, .55))
        .Sphere(.25).SizeOver(.6, 1.4).Spin(0, 360).FadeOut(.1, .3);
    fx.Particles("sparks", Glow).Burst(0, 10).Life(.25, .45).Speed(2, 5).Size(.08, .15).Tint({1, .7, .5}, White)
        .Sphere(.1).Stretch(1.1, .06).Gravity(.8).FadeOut(.02, .3);
    fx.Ring(Al(None.core, .7), {.radius = {.2, 1.1}, .life = .4, .y = -.55});
}

// Three circles that stand above the raised hand, facing the camera.
void CapHand(Recipe& fx, const Pal& element) {
    // Upright only stands the circles on edge; the turn towards the camera comes from the rotation
    // that Charge passes to Spawn. They start .1 s apart, so the last would end at 3.2 s if it
    // were not released sooner.
    fx.Disc("r1", Rune, Al(element.mid, .95),
            {.radius = {.1, .62}, .life = 3, .y = 0, .spin = 120, .fadeOut = .88, .upright = true});
    fx.Disc("r2", Rune, Mix(element.mid, Gold, .6, .9),
            {.radius = {.08, .42}, .life = 3, .delay = .1, .y = .01, .spin = -170, .fadeOut = .88, .upright = true});
    fx.Disc("r3", Swirl, Al(element.core, .8),
            {.radius = {.06, .26}, .life = 3, .delay = .2, .y = .02, .spin = 260, .fadeOut = .88, .upright = true});
    fx.Flash("flash", Al(element.core, .85), {.size = 1.3, .life = .35});
    fx.Particles("motes", Glow).Duration(2.8).Rate(24).Life(.5, .9).Speed(.2, .8).Size(.08, .17)
        .Tint(element.core, Gold).Sphere(.35).Gravity(-.1).Drag(1).FadeOut(.06, .4).Max(60);
}

// Three circles that turn against each other under the monster.
void CapRune(Recipe& fx, const Pal& element) {
    // Each circle lies .015 above the one before, which keeps them from flickering in a shared
    // plane. The smaller the circle, the faster it turns.
    fx.Disc("outer", Rune, Al(element.mid, .95),
            {.radius = {.5, 3.3}, .life = 3.4, .y = .06, .spin = 55, .fadeOut = .9});
    fx.Disc("mid", Rune, Mix(element.mid, Gold, .5, .9),
            {.radius = {.35, 2.3}, .life = 3.4, .delay = .12, .y = .075, .spin = -95, .fadeOut = .9});
    fx.Disc("inner", Swirl, Al(element.core, .8),
            {.radius = {.25, 1.3}, .life = 3.4, .delay = .25, .y = .09, .spin = 160, .fadeOut = .9});
    fx.Ring(Al(element.core, .9), {.radius = {.4, 3.6}, .life = .7, .y = .08, .fadeOut = .5});
    fx.Ring(Al(Gold, .7), {.radius = {.3, 3}, .life = .8, .delay = .2, .y = .08, .fadeOut = .5});
    fx.Particles("motes", Star).Duration(3.2).Rate(26).Life(.9, 1.4).Size(.14, .3).Tint(element.mid, Gold).Flat(2.2, 0)
        .Orbit(2.2, 1.2).Spin(0, 360).FadeOut(.06, .5).Max(90).At(0, .1, 0);
    fx.Particles("dust", Smoke).Burst(.05, 10).Life(.6, .9).Speed(2, 4).Size(.5, .9)
        .Tint(Mix(element.mid, White, .5, .35)).Sphere(.25).SizeOver(.6, 1.4).Spin(0, 360).FadeOut(.1, .3);
    fx.Flash("flash", Al(element.core, .7), {.size = 3, .life = .4, .y = .3});
}

void CapBeam(Recipe& fx, const Pal& element) {
    // The narrow, bright column stands inside a wider, fainter one that turns the other way.
    fx.Column(Mix(Ivory, Gold, .4, .9), {.radius = {.25, 1.1}, .height = 11, .life = 2.2, .spin = 90, .fadeOut = .75});
    fx.Column(Al(element.mid, .55), {.radius = {.5, 1.7}, .height = 11, .life = 2.2, .spin = -60, .fadeOut = .75});
    for (int i = 0; i < 4; ++i) {
        // The rings start at 0, .28, .56 and .84 s and live .55 s, so a new one opens while the
        // last still grows. The f suffix keeps the delay a float, as braces refuse to narrow a
        // double that is not a constant.
        fx.Ring(Al(i % 2 ? Gold : element.core, .85),
                {.radius = {.5, 2.6}, .life = .55, .delay = .28f * i, .y = .1, .fadeOut = .4});
    }
    fx.Flash("flash", Al(Ivory, .95), {.size = 5, .life = .55, .y = .8});
    fx.Particles("rise", Glow).Duration(2).Rate(80).Life(.8, 1.2).Speed(2, 5).Size(.12, .26).Tint(element.core, Gold)
        .Up(5, .8).FadeOut(.05, .5).Max(140);
    fx.Particles("stars", Star).Duration(2).Rate(18).Life(.9, 1.3).Speed(.3, 1.2).Size(.25, .45).Tint(Ivory, Gold)
        .Sphere(.8).Spin(0, 360).FadeOut(.06, .5).Max(40).At(0, 1, 0);
}

// An egg of light swells where the monster vanished.
void CapEgg(Recipe& fx, const Pal& element) {
    EggShell(fx, "egg", Mix(Ivory, Gold, .5, 1), {.12, .16, .12}, {.44, .58, .44});
    EggShell(fx, "eggcore", Ivory, {.05, .07, .05}, {.26, .34, .26});
    fx.Column(Mix(Ivory, element.mid, .3, .8),
              {.radius = {.12, .32}, .height = 7, .life = 1.8, .spin = 70, .fadeOut = .6});
    for (int i = 0; i < 3; ++i) {
        // The parity is the reverse of the beam's, so these rings begin and end with gold. The
        // last is over at .4 + .7 = 1.1 s, well before the egg's 2.4 s.
        fx.Ring(Al(i % 2 ? element.core : Gold, .9),
                {.radius = {.25, 2.2}, .life = .7, .delay = .2f * i, .y = .1, .fadeOut = .4});
    }
    fx.Flash("flash", Al(Ivory, .95), {.size = 4, .life = .6, .y = .5});
    fx.Particles("spiral", Star).Duration(1.4).Rate(60).Life(.8, 1.2).Size(.18, .34).Tint(Gold, Ivory).Flat(1.1, 0)
        .Orbit(5, 2.2).Spin(0, 360).FadeOut(.06, .4).Max(90);
    fx.Particles("burst", Star).Burst(.1, 26).Life(1).Speed(2, 5.5).Size(.2, .4).Tint(Gold, Ivory).Sphere(.2).Drag(1.4)
        .Spin(0, 360).FadeOut(.05, .4).At(0, .5, 0);
}

// A dome closes over the monster and crackles.
void CapBarrier(Recipe& fx, const Pal& element) {
    // Lives .95 s against the .85 s that Fail strains, so the dome is still there when the shatter
    // effect takes its place.
    fx.Mesh("dome", VfxMeshes::Sphere(), Shield,
            {.color = Mix(element.mid, White, .25, 1), .scaleFrom = Vec3(1.9), .scaleTo = Vec3(2.3), .life = .95,
             .fadeInFrac = .15, .fadeOutFrac = .85, .position = {0, .9, 0}, .spin = {0, 90, 0}});
    fx.Disc("cracks", Crack, Al(element.core, .95), {.radius = {.5, 2.2}, .life = .9, .fadeOut = .7});
    fx.Particles("zap", Glow).Duration(.9).Rate(40).Life(.15, .3).Speed(1, 3).Size(.1, .2).Tint(White, element.core)
        .Sphere(1.1, true).Stretch(1.2, .06).FadeOut(.02, .3).At(0, .9, 0).Max(40);
}

void CapShatter(Recipe& fx, const Pal& element) {
    fx.Flash("flash", Al(White, .95), {.size = 4.2, .life = .3, .y = .9});
    // The shards start round a height of .9, the centre of the dome, so they look like its pieces.
    fx.Particles("shards", Star).Burst(0, 46).Life(.5, .95).Speed(4, 10).Size(.18, .42).Tint(White, element.mid)
        .Sphere(1, true).Gravity(1.3).Drag(.6).Tumble().FadeOut(.02, .5).At(0, .9, 0);
    fx.Particles("sparks", Glow).Burst(0, 24).Life(.3, .6).Speed(3, 8).Size(.08, .16).Tint(element.core, White)
        .Sphere(.4).Stretch(1.1, .06).Gravity(.8).FadeOut(.02, .3).At(0, .9, 0);
    fx.Particles("puff", Smoke).Burst(0, 8).Life(.6, .9).Speed(1, 2.4).Size(.7, 1.2).Tint(Al(element.dark, .5))
        .Sphere(.3).SizeOver(.6, 1.5).Spin(0, 360).FadeOut(.1, .3).At(0, .6, 0);
    fx.Ring(Al(element.core, .9), {.radius = {.4, 3.4}, .life = .5, .y = .08, .fadeOut = .35});
    fx.Disc("dustring", DustRing, Mix(element.mid, White, .3, .6), {.radius = {.3, 2.6}, .life = .5, .y = .08});
}

// CaptureShow spawns by several of these keys, so a key changed here has to change there too.
constexpr Entry Entries[] = {
    {"capthrow", "CaptureThrow", CaptureThrow},
    {"capok", "CaptureOk", CaptureOk},
    {"capfail", "CaptureFail", CaptureFail},
    {"caphand", "CapHand", CapHand},
    {"caprune", "CapRune", CapRune},
    {"capbeam", "CapBeam", CapBeam},
    {"capegg", "CapEgg", CapEgg},
    {"capbarrier", "CapBarrier", CapBarrier},
    {"capshatter", "CapShatter", CapShatter},
};

}  // namespace

// The span points at a constant array with static storage, so it stays valid for the whole run.
std::span<const Entry> Capture() {
    return Entries;
}

void OrbGlow(Recipe& fx) {
    // In local space the core moves with its owner. At 30 a second and .08 s of life, two or three
    // are alive at once and read as one steady light. The other two streams stay behind as a
    // trail.
    fx.Stream("core", Glow).Rate(30).Life(.08).Size(1.2).Tint(Al(Gold, .8)).LocalSpace().Max(8);
    fx.Stream("trail", Glow).Rate(60).Life(.25, .4).Speed(0, .3).Size(.3, .45).Tint(Gold, White)
        .Sphere(.1).SizeOver(1, .1).FadeOut(.05, .3).Max(40);
    fx.Stream("sparks", Star).Rate(14).Life(.4, .7).Speed(.3, 1).Size(.12, .22).Tint(White, Gold)
        .Sphere(.2).Spin(0, 360).FadeOut(.05, .4).Max(20);
}

}  // namespace game::recipes
