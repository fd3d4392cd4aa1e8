/*
 * Draws small scenes offscreen and checks the colours seen at points of the world, or the number
 * of triangles and draws they took. A test places objects, calls `Draw`, then reads the picture,
 * which stays the last one until the next call. Costs are measured against the picture before the
 * objects were placed. Scenes mostly lie in the plane z = 0, seen by a camera on the negative z
 * side.
 */
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/platform/Device.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTest.h"
#include "engine/render/renderers/InstancedRenderer.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace test {
namespace {

using namespace engine;
using enum Primitive;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
constexpr Vec3 Origin{}, Left{-4, 0, 0}, Right{4, 0, 0};

/// A band of the interface, from `left` to `right` pixels across and 100 high.
Triangles Band(float left, float right, const Color& color) {
    Triangles quad;
    // Centre and half extents: from 20 to 100 the middle is 60 and the half width 40.
    quad.AddQuad({(left + right) / 2, 50, 0}, {(right - left) / 2, 0, 0}, {0, 50, 0}, color);
    return quad;
}

class Drawing : public RenderTest {
protected:
    // Angles are in degrees. At {0, 45, 0} the light moves as far to the right as it goes forward,
    // so something 3 in front of a wall throws its shadow 3 to its right. At {89, 0, 0} it shines
    // almost straight down.
    static Light& AddSun(const Vec3& angles) {
        Light& sun = Entity::Create("Sun").Add<Light>();
        sun.type = LightType::Directional;
        sun.shadows = true;
        sun.Owner().SetRotation(Euler(angles));
        return sun;
    }

    /// Red below, green above.
    static Image StripesImage(Pixels size = {1, 16}) {
        Image image = Image::Blank(size);
        for (int y = 0; y < size.y; ++y) {
            // Row 0 is the lowest: with 16 rows, 0 to 7 are red and 8 to 15 green.
            for (int x = 0; x < size.x; ++x) image.Set({x, y}, y < size.y / 2 ? Red : Green);
        }
        return image;
    }
    static std::shared_ptr<Texture> Stripes() { return std::make_shared<Texture>(StripesImage()); }

    /// Eight blue pixels, one above the other.
    static Image BlueColumn() {
        Image blue = Image::Blank({1, 8});
        for (int y = 0; y < 8; ++y) blue.Set({0, y}, Blue);
        return blue;
    }

    /// A lit ball drawn over and over: enough triangles that keeping its shadow pays once it stands still.
    static MeshRenderer& PlaceHeavyBall(const Vec3& position) {
        MeshRenderer& ball = Place(Sphere, Material::Create("Lit"), position, Vec3(1.5f));
        // A copy, because the primitive's mesh is shared and other objects must not grow heavy
        // with it.
        ball.mesh = std::make_shared<Mesh>(*ball.mesh);
        // Copied out first: inserting a vector's own range into it would leave the iterators
        // invalid once it grows.
        const std::vector<std::uint32_t> once = ball.mesh->indices;
        // Stops at 30000 indices or just above, so the ball has at least 10000 triangles, all
        // lying on the ones it began with.
        while (ball.mesh->indices.size() < 3 * 10000)
            ball.mesh->indices.insert(ball.mesh->indices.end(), once.begin(), once.end());
        ball.mesh->Changed();
        return ball;
    }

    /// Without what an empty picture costs.
    DrawCounters CostOf(const auto& build) {
        // This picture sets the baseline, so whatever already stands in the scene is taken off as
        // well and only what `build` adds is counted.
        Draw();
        const DrawCounters empty = graphics->Counters();
        build();
        Draw();
        return {graphics->Counters().triangles - empty.triangles, graphics->Counters().draws - empty.draws};
    }
};

TEST_F(Drawing, ShowsFrontsNearestFirstOnTheCamerasLayers) {
    // Placed first but nearer, so it wins by depth and not by the order of drawing.
    Place(Quad, Unlit(Red), {0, 0, -1});
    Place(Quad, Unlit(Green));
    // Turned round, it shows its back, which isn't drawn.
    Place(Quad, Unlit(Green), Left).Owner().SetYaw(180);
    // A negative scale reverses the winding of the triangles, so the renderer has to reverse what
    // it takes for the front.
    Place(Quad, Unlit(Blue), Right, {-3, 3, 3});
    Place(Quad, Unlit(Blue), {0, 4, 0}).Owner().layer = 5;
    // Shows the layer that the others lie on, but not layer 5.
    camera.layers = 1;
    Draw();

    EXPECT_THAT(SeenAt(Origin), LooksLike(Red));
    EXPECT_THAT(SeenAt(Left), LooksLike(Color::Black));
    EXPECT_THAT(SeenAt(Right), LooksLike(Blue)) << "a mirrored mesh keeps its front";
    EXPECT_THAT(SeenAt({0, 4, 0}), LooksLike(Color::Black));
    EXPECT_GT(camera.WorldToScreen(Right).x, camera.WorldToScreen(Left).x);
}

TEST_F(Drawing, BlendsFarToNearUnlessAnOrderSaysOtherwise) {
    // The nearer one is placed first, so only sorting puts it over the blue: half red and half of
    // the blue behind.
    Place(Quad, Unlit(Red.WithAlpha(.5f), Blend::Alpha), {0, 0, -1});
    Renderer& far = Place(Quad, Unlit(Blue, Blend::Alpha));
    Draw();
    EXPECT_THAT(SeenAt(Origin), LooksLike(Color{.5f, 0, .5f}));

    // Now the far one is drawn last and, being opaque, covers the red. That also needs the red to
    // have left no depth behind.
    far.sortingOrder = 1;
    Draw();
    EXPECT_THAT(SeenAt(Origin), LooksLike(Blue));
}

TEST_F(Drawing, AnOverrideTouchesOnlyItsRenderer) {
    const auto shared = Material::Create("Effect", Blend::Alpha);
    shared->texture = Stripes();
    // A tint of .25 shows the red at half strength, while the quad in the middle, with the same
    // material, keeps it whole.
    Place(Quad, shared, Left).overrides.Set(Property::TintColor, Color{.25f, .25f, .25f, .5f});
    Place(Quad, shared);
    // Maps the quad's height of 0 to 1 onto .6 to 1 of the texture, which is all green, even near
    // the bottom.
    Place(Quad, shared, Right).overrides.SetTextureScaleOffset({1, .4f}, {0, .6f});
    Draw();

    EXPECT_THAT(SeenAt(Left - Axis::Up), LooksLike(Red.Scaled(.5f)));
    EXPECT_THAT(SeenAt(-Axis::Up), LooksLike(Red));
    EXPECT_THAT(SeenAt(Right - Axis::Up), LooksLike(Green));
}

TEST_F(Drawing, FollowsMeshesAndTexturesThatChangeOrDieOnAnotherThread) {
    MeshRenderer& quad = Place(Quad, Unlit(Color::White));
    // A copy, so that moving the vertices leaves the shared primitive alone.
    quad.mesh = std::make_shared<Mesh>(*quad.mesh);
    quad.material->texture = Stripes();
    Draw();

    // One unit in the mesh moves the scaled quad from x = 0 to around 3.
    for (Vec3& position : quad.mesh->positions) position.x += 1.f;
    quad.mesh->Changed();
    // Starts at row 8, so only the green upper half turns blue.
    quad.material->texture->Update({0, 8}, BlueColumn());
    Draw();
    EXPECT_THAT(SeenAt({3, 1, 0}), LooksLike(Blue));
    EXPECT_THAT(SeenAt({3, -1, 0}), LooksLike(Red));

    // The old texture is let go on a thread that doesn't draw, and the next picture must show the
    // new one.
    std::jthread([&] { quad.material->texture = Stripes(); }).join();
    Draw();
    EXPECT_THAT(SeenAt({3, 1, 0}), LooksLike(Green));
}

TEST_F(Drawing, KeepsOnlyTheFileOfADrawnPictureAndDecodesItForTheNextDevice) {
    const auto texture = [](Pixels size) { return Texture::FromPng(StripesImage(size).ToPng()).value(); };
    MeshRenderer& kept = Place(Quad, Unlit(Color::White), Left);
    MeshRenderer& changed = Place(Quad, Unlit(Color::White), Right);
    kept.material->texture = texture({1, 16});
    changed.material->texture = texture({1, 16});
    Draw();
    // From here on the file no longer matches the pixels, so this texture can't be decoded again
    // and has to hold on to them.
    changed.material->texture->Update({0, 8}, BlueColumn());

    // A large one, so that the heap shows whether its pixels stay once the device has them.
    MeshRenderer& large = Place(Quad, Unlit(Color::White));
    large.material->texture = texture({1024, 1024});
    // Decoded, 1024 x 1024 pixels of four bytes take 4 MB. Growth below 2 MB over the picture
    // means that they were freed after reaching the device.
    const std::int64_t before = MemoryUse::Measure().heapInUse;
    Draw();
    EXPECT_LT(MemoryUse::Measure().heapInUse - before, 2 * MemoryUse::Megabyte);

    // The graphics go before the window whose device they use, and are made again after it.
    // Nothing of the old device is left, so each texture has to be uploaded anew.
    graphics.reset();
    window.reset();
    window = Window::Open({.size = size, .offscreen = true}).value();
    graphics = Graphics::Create().value();
    Draw();
    EXPECT_THAT(SeenAt(Left - Axis::Up), LooksLike(Red));
    EXPECT_THAT(SeenAt(Left + Axis::Up), LooksLike(Green));
    EXPECT_THAT(SeenAt(Right + Axis::Up), LooksLike(Blue)) << "a changed texture keeps its pixels";
    EXPECT_THAT(SeenAt(Origin + Axis::Up), LooksLike(Green));
}

TEST_F(Drawing, TheSunCastsShadowsWithinTheShadowDistance) {
    AddSun({0, 45, 0});
    Place(Quad, Material::Create("Lit"), Origin, Vec3(20));
    Place(Cube, Material::Create("Lit"), {0, 0, -3}, Vec3(1.5f));
    Draw();
    // The cube stands 3 in front of the wall, so its shadow falls 3 to the right, around x = 3.
    const Color lit = SeenAt(Left), shadowed = SeenAt({3, 0, 0});
    EXPECT_LT(shadowed.g, lit.g - .2f);
    EXPECT_GT(shadowed.b, shadowed.g) << "shadows are violet";

    // At a distance of 0 no shadow is drawn, and the same spot gets the colour of the lit wall.
    RenderSettings::Current().shadowDistance = 0.f;
    Draw();
    EXPECT_THAT(SeenAt({3, 0, 0}), LooksLike(lit));
}

TEST_F(Drawing, AShadowOfWhatStandsStillIsKeptFromPictureToPictureUntilItMoves) {
    AddSun({0, 45, 0});
    Place(Quad, Material::Create("Lit"), Origin, Vec3(20));
    MeshRenderer& ball = PlaceHeavyBall({0, 0, -3});
    const auto settle = [&] {
        // More pictures than a still object needs before its shadow goes into the kept map.
        for (int i = 0; i < 40; ++i) Draw();
    };
    // Drawn with the ball's shadow placed anew, as when it has just moved, and then from the kept map.
    const auto drawnBothWays = [&] {
        const Vec3 at = ball.Owner().Position();
        ball.Owner().SetPosition(at + Axis::Up);
        // Without a picture in between, the ball would be back in place before the renderer could
        // notice that it had moved.
        Draw();
        ball.Owner().SetPosition(at);
        Draw();
        const Image anew = picture;
        const int drawnAnew = graphics->Counters().triangles;
        settle();
        // The ball has at least 10000 triangles, so a drop of over 9000 means that it is no longer
        // drawn for the shadow, though still for the camera.
        EXPECT_LT(graphics->Counters().triangles, drawnAnew - 9000) << "the shadow comes from the kept map";
        EXPECT_EQ(picture.bytes, anew.bytes);
    };

    Draw();
    const Color lit = SeenAt(Left), shadowed = SeenAt({3, 0, 0});
    // Without a shadow to see, the comparisons of pictures below would prove nothing.
    ASSERT_LT(shadowed.g, lit.g - .2f);
    drawnBothWays();
    // A few texels aside and up, within the kept map, and then beyond it.
    camera.Owner().SetPosition({.3f, .2f, -10.f});
    drawnBothWays();
    camera.Owner().SetPosition({8.f, 0.f, -10.f});
    drawnBothWays();
    camera.Owner().SetPosition({0.f, 0.f, -10.f});
    // The shadow has to lie in the kept map again before the ball moves, or the next checks would
    // not touch that case.
    settle();

    ball.Owner().SetPosition({0, 3, -3});
    // The very first picture after the move counts: the old shadow must be gone from the map and
    // the new one there at once. The same is checked again once the ball has settled.
    Draw();
    EXPECT_THAT(SeenAt({3, 0, 0}), LooksLike(lit)) << "no shadow is left behind";
    EXPECT_THAT(SeenAt({3, 3, 0}), LooksLike(shadowed));
    settle();
    EXPECT_THAT(SeenAt({3, 0, 0}), LooksLike(lit));
    EXPECT_THAT(SeenAt({3, 3, 0}), LooksLike(shadowed));
}

TEST_F(Drawing, WhatMovesOverAKeptShadowLeavesNoShadowOfItBehind) {
    AddSun({0, 45, 0});
    Place(Quad, Material::Create("Lit"), Origin, Vec3(20));
    PlaceHeavyBall({0, 0, -3});
    // Its shadow falls three metres to the right of it, on the wall behind.
    MeshRenderer& cube = Place(Cube, Material::Create("Lit"), {-6, 0, -3}, Vec3(1.5f));
    // Where the cube's shadow falls when low and when high, where the ball's stays, and a spot
    // that neither reaches.
    const Vec3 low{-3, 0, 0}, high{-3, 3, 0}, ballShadow{3, 0, 0}, inSun{0, -3, 0};
    std::optional<Image> lowPicture, highPicture;
    // The ball settles into the kept map while the cube keeps moving, up and down.
    for (int i = 0; i < 60; ++i) {
        const bool up = i % 2 == 1;
        cube.Owner().SetPosition({-6, up ? 3 : 0, -3});
        Draw();
        // The first 40 pictures only let the ball settle; 40 to 59 are checked, ten at each
        // height.
        if (i < 40) continue;
        SCOPED_TRACE(i);
        const Color lit = SeenAt(inSun);
        EXPECT_LT(SeenAt(up ? high : low).g, lit.g - .2f);
        EXPECT_THAT(SeenAt(up ? low : high), LooksLike(lit));
        EXPECT_LT(SeenAt(ballShadow).g, lit.g - .2f);
        std::optional<Image>& same = up ? highPicture : lowPicture;
        // Each picture must equal the last one at the same height, byte for byte. A trace of the
        // moving cube in the kept map would show here.
        if (same) EXPECT_EQ(picture.bytes, same->bytes);
        same = picture;
    }
}

TEST_F(Drawing, WhatIsOutOfSightIsDrawnOnlyForAShadowThatFallsInSight) {
    AddSun({89, 0, 0});
    const auto drawsFor = [&](const Vec3& at) {
        return CostOf([&] { Place(Cube, Material::Create("Lit"), at); }).draws;
    };
    // The camera stands at z = -10 and the light falls nearly straight down, so neither the cube
    // nor its shadow comes into view.
    EXPECT_EQ(drawsFor({0, 0, -14}), 0) << "behind the camera";
    // Its shadow falls through the view, so it is drawn once, into the shadow map alone. The first
    // cube is still there but belongs to the baseline.
    EXPECT_EQ(drawsFor({0, 14, 0}), 1) << "flying above the picture";
}

TEST_F(Drawing, LampsLightWithinTheirRangeAndFogHidesWhatIsFar) {
    // With no ambient light, what isn't reached by a lamp stays black.
    Environment::Current().ambient = AmbientLight::Flat(Color::Black);
    Place(Quad, Material::Create("Lit"), Origin, Vec3(20));
    const auto lampAt = [](const Vec3& place, const Color& color) -> Light& {
        Light& lamp = Entity::Create("Lamp").Add<Light>();
        // One unit in front of the wall, on the camera's side.
        lamp.Owner().SetPosition(place - Axis::Forward);
        lamp.color = color;
        // Shorter than the distance between the spots: from the lamp at `Left` it is about 8 to
        // `Right` and 5.7 to `Up`, so each lamp lights only its own.
        lamp.range = 4.f;
        return lamp;
    };
    lampAt(Left, Red);
    Draw();
    EXPECT_GT(SeenAt(Left).r, .5f);
    EXPECT_THAT(SeenAt(Right), LooksLike(Color::Black));

    // Three at once, and then one again: those that have gone out leave no light behind.
    constexpr Vec3 Up{0, 4, 0};
    Light& green = lampAt(Right, Green);
    Light& blue = lampAt(Up, Blue);
    Draw();
    EXPECT_GT(SeenAt(Left).r, .5f);
    EXPECT_GT(SeenAt(Right).g, .5f);
    EXPECT_GT(SeenAt(Up).b, .5f);
    green.intensity = blue.intensity = 0.f;
    Draw();
    EXPECT_GT(SeenAt(Left).r, .5f);
    EXPECT_THAT(SeenAt(Right), LooksLike(Color::Black));
    EXPECT_THAT(SeenAt(Up), LooksLike(Color::Black));

    // The wall is 10 from the camera, halfway from 0 to 20, so half of its black gives way to
    // blue. The centre is just outside the red lamp's range, 4.1 away.
    Environment::Current().fog = {.enabled = true, .color = Blue, .start = 0.f, .end = 20.f};
    Draw();
    EXPECT_THAT(SeenAt(Origin), LooksLike(Blue.Scaled(.5f)));
    camera.fog = false;
    Draw();
    EXPECT_THAT(SeenAt(Origin), LooksLike(Color::Black));
}

TEST_F(Drawing, OnlyWhatGlowsBlooms) {
    Renderer& quad = Place(Quad, Unlit(Color::White));
    // Just outside the quad, where only light that spreads from it can be seen.
    const Vec3 beside{1.8f, 0, 0};
    Draw();
    EXPECT_THAT(SeenAt(beside), LooksLike(Color::Black));

    // Twice white is brighter than the screen can show, and it is this excess that blooms; plain
    // white above did not.
    quad.overrides.Set(Property::BaseColor, Color::White.Scaled(2.f));
    Draw();
    EXPECT_GT(SeenAt(beside).r, .1f);
}

TEST_F(Drawing, SmoothsAslantEdgesUnlessTurnedOff) {
    // Tilted by 25 degrees, all four edges cross the rows and columns of pixels at a slant.
    Place(Quad, Unlit(Color::White), Origin, Vec3(6)).Owner().SetRotation(Euler({0, 0, 25}));
    const auto inBetween = [this] {
        int count = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            // Counts the greys, leaving out what is nearly black or nearly white.
            for (int x = 0; x < picture.size.x; ++x) count += Pixel({x, y}).r > .15f && Pixel({x, y}).r < .85f;
        }
        return count;
    };
    RenderSettings::Current().smoothEdges = false;
    Draw();
    const int stepped = inBetween();
    RenderSettings::Current().smoothEdges = true;
    Draw();
    // Measured against the stepped picture, so greys that come from elsewhere don't count.
    EXPECT_GT(inBetween(), stepped + 100) << "with " << stepped << " shades between black and white when stepped";
}

TEST_F(Drawing, VolumesApplyByWeightInOrderOfPriority) {
    camera.background = Color::White;
    RenderSettings::Current().renderScale = .5f;
    // Created first but higher in priority. In order of creation the full red would come last and
    // hide the blue; by priority blue is mixed half into red, giving {.5, 0, .5}.
    PostVolume& top = Entity::Create("Top").Add<PostVolume>();
    top.priority = 2;
    top.weight = .5f;
    top.colorFilter = Blue;
    PostVolume& below = Entity::Create("Below").Add<PostVolume>();
    below.colorFilter = Red;
    below.vignetteIntensity = .5f;
    Draw();

    EXPECT_THAT(SeenAt(Origin), LooksLike(Color{.5f, 0, .5f}));
    // The vignette of the lower volume stays, as the upper one doesn't set it: the corner is
    // darker than the .5 of red in the middle.
    EXPECT_LT(Pixel({1, 1}).r, .25f);
}

TEST_F(Drawing, SceneryGivesWayToTheFocus) {
    const auto wall = Material::Create("Lit");
    wall->Set("_SeeThrough", 1.f);
    // Stands between the camera and the hero and would hide it.
    Place(Quad, wall, {0, 0, -4}, Vec3(20));
    Entity& hero = Place(Quad, Unlit(Red)).Owner();
    camera.focus = hero;
    Draw();

    EXPECT_THAT(SeenAt(Axis::Up), LooksLike(Red));
    // Away from the hero the wall is still there; neither the red quad nor the black behind would
    // show green.
    EXPECT_GT(SeenAt(Left).g, .3f);
}

TEST_F(Drawing, CopiesShareADrawAndWhatIsOutOfSightCostsNothing) {
    const DrawCounters cost = CostOf([] {
        const auto material = Unlit(Red);
        // The last two are behind the camera and far to the side. The three in sight share mesh
        // and material, hence one draw of 3 * 12 triangles.
        for (const Vec3& position : {Left, Origin, Right, Vec3(0, 0, -30), Vec3(90, 0, 0)})
            Place(Cube, material, position);
    });
    EXPECT_EQ(cost.draws, 1);
    EXPECT_EQ(cost.triangles, 3 * 12);
}

TEST_F(Drawing, ScatterGetsCoarserAndThenEndsWithDistance) {
    const DrawCounters cost = CostOf([] {
        // A copy, since the coarser level must not be added to the shared cube.
        const auto mesh = std::make_shared<Mesh>(*MeshOf(Cube));
        mesh->lods.push_back({.indices = {0, 2, 1}, .error = .2f});
        std::vector<MeshInstance> copies;
        // Seen from z = -10 they are 10, 60 and 110 away: the first is drawn with 12 triangles,
        // the second with the 1 of the coarser level, and the third is beyond the draw distance of
        // 90.
        for (const float z : {0.f, 50.f, 100.f}) copies.push_back({.matrix = Compose({0, 0, z}, NoRotation, Vec3(1))});
        auto& scatter = Entity::Create("Scatter").Add<InstancedRenderer>();
        scatter.material = Unlit(Red);
        scatter.drawDistance = 90.f;
        scatter.SetInstances(mesh, copies);
    });
    EXPECT_EQ(cost.triangles, 12 + 1);
}

TEST_F(Drawing, AStillShadowMayBeCoarserThanAPosedOneWhichTheEyeFollows) {
    AddSun({89, 0, 0});
    camera.Owner().SetPosition({0, 0, -3});
    // Six metres across, with a coarser level that strays by 4 % of its size.
    const auto mesh = std::make_shared<Mesh>(*MeshOf(Quad));
    for (Vec3& position : mesh->positions) position *= 6.f;
    mesh->Changed();
    mesh->lods.push_back({.indices = {0, 2, 1}, .error = .3f});
    Entity* still = nullptr;
    const DrawCounters stillCost = CostOf([&] {
        still = &Entity::Create("Still");
        still->Add<MeshRenderer>(mesh, Material::Create("Lit"));
    });
    EXPECT_EQ(stillCost.triangles, 2 + 1) << "the camera's at full detail, the sun's coarser";

    // Gone at once, so that the next baseline is taken without it.
    still->DestroyNow();
    const DrawCounters posedCost = CostOf([&] {
        auto& skinned = Entity::Create("Posed").Add<SkinnedMeshRenderer>();
        skinned.material = Material::Create("Lit");
        // The copy brings the coarser level along, so the 2 + 2 below shows that the posed mesh
        // had it and didn't use it for its shadow.
        skinned.mesh = std::make_shared<Mesh>(*mesh);
        // One entry for each of the quad's four vertices; the single bind pose belongs to the
        // single bone.
        skinned.mesh->skin.resize(4);
        skinned.mesh->bindPoses = {Mat4(1.f)};
        skinned.bones = {Entity::Create("Bone")};
    });
    EXPECT_EQ(posedCost.triangles, 2 + 2);
}

TEST_F(Drawing, BonesAndBlendShapesMoveASkinnedMeshAndItsBounds) {
    Entity& bone = Entity::Create("Bone");
    auto& skinned = Entity::Create("Body").Add<SkinnedMeshRenderer>();
    skinned.material = Unlit(Red);
    skinned.mesh = std::make_shared<Mesh>(*MeshOf(Quad));
    skinned.mesh->skin.resize(4);
    skinned.mesh->bindPoses = {Mat4(1.f)};
    // Vertices 2 and 3 are the upper corners. At a weight of 50 they rise by half of 4, from .5 to
    // 2.5, so y = 2 is covered and y = 3 is not.
    skinned.mesh->blendShapes = {
        {"Tall", {{.vertex = 2, .position = {0, 4, 0}}, {.vertex = 3, .position = {0, 4, 0}}}}};
    skinned.bones = {bone};
    bone.SetPosition(Right);
    skinned.SetBlendShapeWeight("Tall", 50.f);
    Draw();

    EXPECT_THAT(SeenAt({4, 2, 0}), LooksLike(Red));
    EXPECT_THAT(SeenAt({4, 3, 0}), LooksLike(Color::Black));
    // The corner at {.5, .5} moves 4 to the right with the bone and 2 up with the shape.
    EXPECT_EQ(skinned.PosedPositions()[3], Vec3(4.5f, 2.5f, 0));
    EXPECT_EQ(skinned.WorldBounds().Center().x, Right.x);

    bone.SetPosition(Left);
    Draw();
    EXPECT_THAT(SeenAt({-4, 2, 0}), LooksLike(Red)) << "it follows the bone from picture to picture";
    EXPECT_THAT(SeenAt({4, 2, 0}), LooksLike(Color::Black));
    Entity& other = Entity::Create("Other");
    other.SetPosition(Origin);
    skinned.bones = {other};
    // Asked without a picture in between, so the bounds must follow the new bone by themselves.
    EXPECT_EQ(skinned.WorldBounds().Center().x, Origin.x) << "and another bone in its place";
}

TEST_F(Drawing, LinesFaceTheCameraAndSpritesStandUpright) {
    auto& line = Entity::Create("Line").Add<LineRenderer>();
    line.material = Unlit(Color::White);
    // Half of the width of 2 lies on each side of y = 3, so the line covers 2 to 4, and the round
    // caps reach past its ends at -4 and 4.
    line.points = {{-4, 3, 0}, {0, 3, 0}, {4, 3, 0}};
    line.width = 2.f;
    line.capVertices = 4;
    // Two colours at the same place make a sharp change: blue up to the middle at x = 0, green
    // from there on.
    line.colorAlong.colors = {{.5f, Blue}, {.5f, Green}};
    auto& sprite = Entity::Create("Sprite").Add<SpriteRenderer>();
    sprite.sprite = std::make_shared<Sprite>(Stripes());
    sprite.sprite->pixelsPerUnit = 1.f;
    // At one pixel to the unit the 1 x 16 texture would be 16 high; scaled it is 2 wide and 3.2
    // high, below the line, with red in its lower half.
    sprite.Owner().SetLocalScale({2, .2f, 1});
    Draw();

    EXPECT_THAT(SeenAt({-4.6f, 3, 0}), LooksLike(Blue));
    EXPECT_THAT(SeenAt({2, 3.7f, 0}), LooksLike(Green));
    EXPECT_THAT(SeenAt({4.6f, 3, 0}), LooksLike(Green));
    EXPECT_THAT(SeenAt(-Axis::Up), LooksLike(Red));
}

TEST_F(Drawing, ADisabledCameraDrawsOnDemandIntoAClearSmoothTexture) {
    Place(Sphere, Unlit(Red));
    // Frames pass a disabled camera by, so the one picture comes from the call of `Render`.
    camera.SetEnabled(false);
    camera.background = Color::Clear;
    camera.target = std::make_shared<RenderTexture>(Pixels(64, 64), 4);
    camera.Render();
    const Image portrait = graphics->ReadPicture(*camera.target);

    EXPECT_THAT(portrait.At({32, 32}), LooksLike(Red));
    EXPECT_THAT(portrait.At({1, 1}), LooksLike(Color::Clear));
    // Pure red on a clear background has only bytes near 0 or 255; one in between comes from an
    // edge smoothed by the four samples.
    EXPECT_THAT(portrait.bytes, testing::Contains(testing::AllOf(testing::Gt(50), testing::Lt(200))));
}

TEST_F(Drawing, TheOverlayIsClippedByScissorsAndNestedMasks) {
    using enum Overlay::Mask;
    const auto filling = Service<RenderScene>().FillingOverlay.Subscribe([&](Overlay& overlay) {
        // Masks narrow one another and aren't seen themselves: 20 to 100 and then 0 to 40 leave 20
        // to 40 for the green. Once the inner one is popped, the blue from 80 on shows up to 100.
        overlay.Add(Band(20, 100, Red), {.mask = Push});
        overlay.Add(Band(0, 40, Red), {.mask = Push});
        overlay.Add(Band(0, 200, Green), {});
        overlay.Add(Band(0, 40, Red), {.mask = Pop});
        overlay.Add(Band(80, 200, Blue), {});
        overlay.Add(Band(20, 100, Red), {.mask = Pop});
        // Both masks are popped by now, so only the scissor cuts: 140 to 200 is left of the band.
        overlay.Add(Band(120, 200, Red.WithAlpha(.5f)), {.scissor = Rect{{140, 0}, {200, 100}}});
    });
    Draw();

    const std::pair<int, Color> expected[] = {{10, Color::Black}, {30, Green},         {60, Color::Black},
                                              {90, Blue},         {130, Color::Black}, {150, Red.Scaled(.5f)}};
    for (const auto& [x, color] : expected) EXPECT_THAT(Pixel({x, 50}), LooksLike(color)) << x;
}

TEST_F(Drawing, AMaskLeftOpenInOneFrameNarrowsNothingInTheNext) {
    using enum Overlay::Mask;
    bool first = true;
    const auto filling = Service<RenderScene>().FillingOverlay.Subscribe([&](Overlay& overlay) {
        // True for the first picture only, which pushes a mask and never pops it.
        if (std::exchange(first, false)) {
            overlay.Add(Band(20, 100, Red), {.mask = Push});
            return;
        }
        // Were the mask from 20 to 100 still open, it would have nothing in common with this one,
        // and the green at 160 would be missing.
        overlay.Add(Band(120, 200, Red), {.mask = Push});
        overlay.Add(Band(0, 200, Green), {});
        overlay.Add(Band(120, 200, Red), {.mask = Pop});
    });
    Draw();
    Draw();

    EXPECT_THAT(Pixel({60, 50}), LooksLike(Color::Black));
    EXPECT_THAT(Pixel({160, 50}), LooksLike(Green));
}

TEST_F(Drawing, TheSkyFillsWhatTheSceneLeavesInEachPicture) {
    Environment::Current().sky = Assets::Find<Material>("Sky");
    Entity& block = Place(Cube, Unlit(Red), Origin).Owner();
    Draw();
    EXPECT_THAT(SeenAt(Origin), LooksLike(Red));

    // What the block covered in the last picture must now be filled with sky, without a trace of
    // the red.
    block.SetPosition(Right);
    Draw();
    const Color sky = SeenAt(Origin);
    EXPECT_GT(sky.b, sky.r);
}

TEST_F(Drawing, EveryMaterialCompilesWithSunShadowsLampsAndAFocus) {
    AddSun({50, 30, 0});
    // The lamp's own entity is the focus as well, so both features are on together.
    camera.focus = Entity::Create("Lamp").Add<Light>().Owner();
    Environment::Current().sky = Assets::Find<Material>("Sky");
    for (const char* name : {"Character", "Scenery", "Foliage", "Ground", "Water", "Lava"})
        Place(Sphere, Assets::Load<Material>(name).value());
    // All six spheres stand in one place: what matters is that each material is drawn with these
    // features, not how it looks.
    Draw();

    // Near the edge, away from the spheres, the sky shows that a picture came about at all.
    const Color sky = Pixel({5, 100});
    EXPECT_GT(sky.b, sky.r);
}

}  // namespace
}  // namespace test
