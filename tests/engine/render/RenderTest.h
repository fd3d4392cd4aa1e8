/*
 * Sets up a rendered scene for tests: an offscreen window, a graphics context, a camera and a post
 * volume, with helpers to place shapes and read colours back. Draw renders a frame and copies it
 * into picture; SeenAt and Pixel read that copy, so whatever changes after Draw stays out of them
 * until the next Draw. SeenAt goes through the camera, so moving the camera after Draw makes it
 * look up the wrong pixel.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/ContentTest.h"
#include "engine/platform/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/PostVolume.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Primitives.h"

namespace test {

MATCHER_P(LooksLike, color, "") {
    // Each channel, alpha included, may differ by less than .03. That is 7.65 steps of 255, so a
    // channel 7 steps off passes and one 8 steps off fails.
    const engine::Vec4 difference = glm::abs(arg.Rgba() - color.Rgba());
    *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b, arg.a);
    return glm::all(glm::lessThan(difference, engine::Vec4(.03f)));
}

/// A test that draws with a real context. Its camera stands ten metres before the origin, in the black, and any
/// error in the log fails it.
class RenderTest : public ContentTest {
protected:
    void SetUp() override {
        window = engine::Window::Open({.size = size, .offscreen = true}).value();
        graphics = engine::Graphics::Create().value();
        camera.Owner().SetPosition({0.f, 0.f, -10.f});
        // A vignette darkens a picture towards its edges, which would make a colour depend on
        // where it is sampled.
        post.vignetteIntensity = 0.f;
    }

    static engine::MeshRenderer& Place(engine::Primitive shape, std::shared_ptr<engine::Material> material,
                                       const engine::Vec3& position = {},
                                       const engine::Vec3& scale = engine::Vec3(3.f)) {
        auto& entity = engine::Entity::Create("Shape");
        entity.SetPosition(position);
        entity.SetLocalScale(scale);
        return entity.Add<engine::MeshRenderer>(engine::MeshOf(shape), std::move(material));
    }

    static std::shared_ptr<engine::Material> Unlit(const engine::Color& color,
                                                   engine::Blend blend = engine::Blend::Opaque) {
        auto material = engine::Material::Create("Unlit", blend);
        material->Set(engine::Property::BaseColor, color);
        return material;
    }

    void Draw() {
        graphics->DrawFrame();
        picture = graphics->ReadPicture();
    }

    /// What the last picture shows where a point of the world lies.
    engine::Color SeenAt(const engine::Vec3& point) const { return Pixel(camera.WorldToScreen(point)); }
    // Alpha is forced to 1, so a match against an opaque colour does not depend on the alpha left
    // in the frame.
    engine::Color Pixel(engine::Pixels at) const { return picture.At(at).WithAlpha(1.f); }

    engine::Resolution size{256, 192};
    // Declared before window and graphics, so it already listens while SetUp creates them and
    // still does while they are destroyed.
    engine::Log::Listener errors{[](engine::LogType, std::string_view line) { ADD_FAILURE() << line; }};
    std::unique_ptr<engine::Window> window;
    // Declared after window, so it is destroyed first, while the window still exists.
    std::unique_ptr<engine::Graphics> graphics;
    engine::Camera& camera = engine::Entity::Create("Camera").Add<engine::Camera>();
    engine::PostVolume& post = engine::Entity::Create("Post").Add<engine::PostVolume>();
    engine::Image picture;
};

}  // namespace test
