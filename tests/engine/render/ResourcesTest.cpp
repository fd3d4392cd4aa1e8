/*
 * Checks render resources and their maths without drawing a frame: the winding of primitive
 * meshes, sprite loading, material properties, shader errors, curves, and the way from world to
 * screen and back. Failures are read from returned results rather than from the log. The camera
 * test runs in the WorldTest fixture because it creates an entity.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/WorldTest.h"
#include "engine/assets/ContentFiles.h"
#include "engine/fields/Fields.h"
#include "engine/math/Curve.h"
#include "engine/render/Camera.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Primitives.h"
#include "engine/render/resources/Sprite.h"

namespace test {
namespace {

using namespace engine;
using testing::HasSubstr;

TEST(Primitives, AreWoundOutwards) {
    for (const Primitive primitive : {Primitive::Quad, Primitive::Cube, Primitive::Sphere, Primitive::Cylinder}) {
        const Mesh& mesh = *MeshOf(primitive);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]]; };
            // The cross product of two edges points to the side the triangle faces by its winding,
            // so it has to agree with the stored normal.
            const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            // A triangle without area gives a zero vector; the slightly negative bound lets it
            // pass along with rounding errors.
            ASSERT_GT(glm::dot(front, mesh.normals[mesh.indices[i]]), -1e-6f) << mesh.Name();
        }
    }
}

TEST(Sprite, SurvivesAPngAndRefusesATruncatedOne) {
    Image image = Image::Blank({2, 3});
    // Unequal sides, an off-centre pixel and a partial alpha would reveal swapped axes or a lost
    // alpha channel.
    image.Set({1, 0}, Color::Hex(0x336699, .6f));
    const std::string png = image.ToPng();

    EXPECT_EQ(Sprite::Load(png).value()->texture->Source().bytes, image.bytes);
    EXPECT_FALSE(Sprite::Load(png.substr(0, png.size() / 2)));
}

TEST(Material, TakesDefaultsFromItsShaderAndRefusesOtherProperties) {
    ASSERT_TRUE(ContentFiles::Mount(base::ContentFolder() / "baked"));
    const auto effect = Material::Create("Effect");
    EXPECT_EQ(effect->GetColor(Property::TintColor), (Color{.5f, .5f, .5f, .5f}));
    EXPECT_FALSE(effect->Has(Property::BaseColor));

    // Set takes a property the shader lacks without complaint here. The refusal comes when the
    // written fields are read into another material.
    effect->Set(Property::BaseColor, Color::White);
    Material copy;
    EXPECT_THAT(ReadFields(WriteFields(*effect), copy).error().message, HasSubstr("no property _BaseColor"));
    EXPECT_THAT(Shader::Load("#include \"Nowhere\"").error().message, HasSubstr("Nowhere"));
}

TEST(Curve, PassesThroughItsKeysAndIsLevelBeyondThem) {
    // A quarter of the way from 2 to 6 is 2 + .25 * 4 = 3.
    EXPECT_FLOAT_EQ(Curve::Linear(2, 6).At(.25f), 3);
    EXPECT_FLOAT_EQ(Curve::Ease(0, 1).At(.25f), SmoothStep(.25f));
    const Curve pop = Curve::Smooth({{0, 0}, {.2f, 1}, {1, .5f}});
    EXPECT_EQ(pop.At(-1), 0);
    EXPECT_EQ(pop.At(.2f), 1);
    EXPECT_EQ(pop.At(2), .5f);
}

using CameraTest = WorldTest;

TEST_F(CameraTest, ARayThroughAPointsPixelMeetsThePoint) {
    Camera& camera = Entity::Create("Camera").Add<Camera>();
    camera.Owner().SetPosition({3, 8, -9});
    camera.Owner().SetRotation(Euler(35, -20, 0));
    const Vec3 point{1, 1, 2};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Ray ray = camera.ScreenRay(camera.WorldToScreen(point));
        // Measured from the ray's own origin, not from the camera, so the same check holds for
        // orthographic rays.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
        // This point is 12 above and 21 behind the camera, which looks forwards and down, so its
        // depth is negative.
        EXPECT_LT(camera.WorldToScreen({3, 20, -30}).z, 0.f);
    }
}

}  // namespace
}  // namespace test
