#include "engine/render/passes/ScenePass.h"

#include "base/MainThread.h"
#include "engine/platform/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/renderers/Renderer.h"

namespace engine {
namespace {

using Pass = ShaderVariant::Pass;

constexpr float ShortestShadowDistance = 1.f;
/// Smaller things, in pixels across, get no outline.
constexpr float SmallestOutlined = 36.f;
/// The middle of a figure, above its feet, and the room that is cleared round it; in metres.
constexpr float FocusHeight = 1.f, FocusClearance = 3.f;
constexpr float LowestThatHides = .9f;
/// What lies this far below the focus stays whole in the shader; metres.
constexpr float KeptBelowFocus = .75f;
/// Shaders' time starts again after this many seconds, before a float gets too coarse.
constexpr double ShaderTimeLoop = 3600;
constexpr float ReferenceHeight = 720.f;

std::optional<Vec3> FocusOf(const Camera& camera) {
    if (!camera.focus) return std::nullopt;
    return camera.focus->Position() + Axis::Up * FocusHeight;
}

bool MayHide(const DrawList::Item& item, const Vec3& eye, const Vec3& focus) {
    if (item.mesh && item.mesh->LocalBounds().Size().y < LowestThatHides) return false;
    const Bounds& bounds = item.bounds;
    // Giving way costs more than its own pixels: with fragments that may be dropped, a software renderer shades what
    // is already hidden before it tests its depth. Ground under the focus's feet never gives way.
    if (bounds.max.y < focus.y - KeptBelowFocus) return false;
    const Vec3 low = glm::min(eye, focus) - FocusClearance, high = glm::max(eye, focus) + FocusClearance;
    return glm::all(glm::lessThan(low, bounds.max)) && glm::all(glm::lessThan(bounds.min, high));
}

/// Triangles nearer to each other than this, in pixels, share a place.
constexpr float PlaceGap = 16.f;

Rect WholePictureOf(const View& view) {
    return {Vec2(0.f), Vec2(view.size)};
}

/// Where `corners` fall in the view's picture, in its pixels: all of it if one lies behind the eye.
Rect PlaceOf(const View& view, std::initializer_list<Vec3> corners) {
    Rect place = Rect::Empty();
    for (const Vec3& corner : corners) {
        const Vec4 clip = view.worldToClip * Vec4(corner, 1.f);
        if (clip.w <= 0.f) return WholePictureOf(view);
        const Vec2 pixel = (Vec2(clip) / clip.w * .5f + .5f) * Vec2(view.size);
        place = place.Joined({pixel, pixel});
    }
    return place;
}

FrameUniforms UniformsOf(const Camera& camera, const View& view, const Environment& environment) {
    FrameUniforms uniforms{
        .worldToClip = view.worldToClip,
        .eye = view.Orthographic() ? Vec4(-view.forward, 0.f) : Vec4(view.position, 1.f),
        .wind = Vec4(environment.wind, std::fmod(Time::Now(), ShaderTimeLoop)),
        .pixel = Vec4(2.f / Vec2(view.size), static_cast<float>(view.size.y) / ReferenceHeight, 0.f),
        .focus = Vec4(FocusOf(camera).value_or(Vec3(0.f)), 0.f),
        .fogColor = environment.fog.color.Rgba(),
    };
    if (const Fog& fog = environment.fog; fog.enabled && camera.fog && fog.end > fog.start)
        uniforms.fog = Vec4(1.f, -fog.start, 0.f, 0.f) / (fog.end - fog.start);
    return uniforms;
}

void Clear(const Color& background, Painter::Alpha alpha, bool colors) {
    if (alpha == Painter::Alpha::Glow) {
        glClearColor(background.r, background.g, background.b, 0.f);
    } else {
        const Color premultiplied = background.Scaled(background.a);
        glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    }
    glDepthMask(GL_TRUE);
    glClear((colors ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

void ScenePass::Draw(const Camera& camera, const Framebuffer& target, Painter::Alpha alpha,
                     const std::function<void()>& meanwhile) {
    const Environment& environment = Environment::Current();
    const View& view = eye.emplace(camera.ViewAt(target.Size()));
    Shot shot{view, Lighting(camera, view), FocusOf(camera), false};
    uniforms = UniformsOf(camera, view, environment);
    shot.lighting.WriteTo(uniforms, environment.ambient);

    const Light* sun = shot.lighting.Key();
    shot.shadowed =
        camera.shadows && sun && sun->shadows && RenderSettings::Current().shadowDistance >= ShortestShadowDistance;
    // The sky fills every pixel that the scene leaves, so a software renderer need not clear the colours first. A
    // tiling device would instead have to load them.
    const bool skyFills = camera.clear == Camera::Clear::Sky && environment.sky && painter.software;
    // A software renderer clears the picture on its own threads while this one places the shadow map's triangles; a
    // tiling device clears it where it starts on it, or it would have to store and load it again.
    const bool clearsFirst = shot.shadowed && painter.software;
    if (clearsFirst) {
        target.Bind();
        Clear(camera.background, alpha, !skyFills);
    }
    if (shot.shadowed) {
        shadows.Gather(view, *sun, camera.layers, /*keeps=*/!camera.target);
        // Drawing the map leaves the scene alone, so another thread gathers what the camera sees meanwhile: a
        // software renderer has nothing else to fill pixels with until the camera's first draws.
        base::MainThread::Alongside([&] { list.Gather(view, camera.layers); },
                                    [&] { uniforms.worldToShadow = shadows.Draw(uniforms); });
    } else {
        list.Gather(view, camera.layers);
    }
    if (meanwhile) meanwhile();
    target.Bind();
    if (!clearsFirst) Clear(camera.background, alpha, !skyFills);
    painter.BeginPass(uniforms, alpha);
    painter.Send(list);

    for (const DrawList::Item& item : list.Opaque()) DrawItem(shot, item, Pass::Color);
    for (const DrawList::Item& item : list.Opaque()) {
        if (item.material->outline && item.renderer->detail >= 1.f && view.PixelsAcross(item.bounds) > SmallestOutlined)
            DrawItem(shot, item, Pass::Outline);
    }
    if (camera.clear == Camera::Clear::Sky && environment.sky) DrawSky(view, environment);
    for (const DrawList::Item& item : list.Blended()) {
        if (!item.material->sharp || alpha != Painter::Alpha::Glow) DrawItem(shot, item, Pass::Color);
    }
    // The signs are drawn from the scene's list later.
    if (shot.shadowed && shadows.Keep(uniforms)) painter.Send(list);
    glDisable(GL_DEPTH_TEST);
    target.Resolve();
    // Post-processing waits for the whole picture anyway, and so does the copy.
    if (alpha == Painter::Alpha::Glow && painter.software) HoldSharpDepths(target);
}

void ScenePass::DrawSharp(const Framebuffer& scene, Pixels screen) {
    painter.BeginPass(uniforms, Painter::Alpha::Coverage, Painter::Handing::Whole);
    Painter::SetCulling(Cull::None);
    // Each sign reads the scene's depths where it falls, which are whole by now: copying all of them to the screen
    // would cost more than all the signs.
    MaterialProperties over;
    over.Set("_SceneScale", Vec4(Vec2(scene.Size()) / Vec2(screen), 0.f, 0.f));
    BindTexture(TextureUnit::SceneDepths, (painter.software && sharpDepths ? *sharpDepths : scene).DepthTexture());
    for (const DrawList::Item& item : list.Blended()) {
        if (item.material->sharp && painter.Use(*item.material, item.texture, {.pass = Pass::Over}, over))
            painter.Draw(item);
    }
    BindTexture(TextureUnit::SceneDepths, 0);
}

void ScenePass::HoldSharpDepths(const Framebuffer& picture) {
    const std::vector<Rect> places = SharpPlaces();
    if (places.empty()) return;
    if (!sharpDepths || sharpDepths->Size() != picture.Size())
        sharpDepths.emplace(picture.Size(), Framebuffer::Depth::Only);
    picture.CopyDepthsTo(*sharpDepths, places);
}

std::vector<Rect> ScenePass::SharpPlaces() const {
    const Triangles& geometry = list.Geometry();
    std::vector<Rect> places;
    for (const DrawList::Item& item : list.Blended()) {
        if (!item.material->sharp) continue;
        // A sharp mesh, which no sign is, is taken to cover it all.
        if (item.mesh) return {WholePictureOf(*eye)};
        for (std::size_t i = item.range.first; i < item.range.first + item.range.count; i += 3) {
            const auto corner = [&](std::size_t k) { return geometry.vertices[geometry.indices[i + k]].position; };
            const Rect place = PlaceOf(*eye, {corner(0), corner(1), corner(2)});
            if (!places.empty() && places.back().Grown(PlaceGap).Overlaps(place)) {
                places.back() = places.back().Joined(place);
            } else {
                places.push_back(place);
            }
        }
    }
    return places;
}

void ScenePass::DrawItem(const Shot& shot, const DrawList::Item& item, Pass pass) {
    const Material& material = *item.material;
    const bool lit = pass == Pass::Color && material.shader->Lit();
    const Lighting::Lamps lamps = lit ? shot.lighting.LampsFor(item.bounds) : Lighting::Lamps{};
    // Even a loop over no lamps slows every pixel on a software renderer, so what no lamp reaches has none.
    const ShaderVariant variant{
        .pass = pass,
        .shadowed = lit && shot.shadowed && item.renderer->receiveShadows && shadows.Covers(item.bounds),
        .seeThrough =
            shot.focus && material.GetFloat("_SeeThrough") > 0.f && MayHide(item, shot.view.position, *shot.focus),
        .lamps = lamps.count > 0 ? Lighting::MostLamps : 0,
    };
    const Program* program = painter.Use(material, item.texture, variant, item.renderer->overrides);
    if (!program) return;
    program->SetLamps(std::span(lamps.values).first(2 * lamps.count));
    SetCapability(GL_DEPTH_TEST, material.depthTest);
    Painter::SetCulling(pass == Pass::Outline ? Cull::Front : material.cull, item.mirrored);
    painter.Draw(item);
}

void ScenePass::DrawSky(const View& view, const Environment& environment) {
    const auto towards = [](const Light* light) {
        return light ? Vec4(-light->Owner().Forward(), light->ActiveAndEnabled() ? light->intensity : 0.f)
                     : Vec4(0.f, -1.f, 0.f, 0.f);
    };
    MaterialProperties heavens;
    heavens.Set("uRight", Vec4(view.right / view.projection[0][0], 0.f));
    heavens.Set("uUp", Vec4(view.up / view.projection[1][1], 0.f));
    heavens.Set("uForward", Vec4(view.forward, 0.f));
    heavens.Set("uSun", towards(environment.sun));
    heavens.Set("uMoon", towards(environment.moon));
    if (environment.sun) heavens.Set("uSunColor", environment.sun->color);

    if (!painter.Use(*environment.sky, nullptr, {}, heavens)) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    painter.DrawWholePicture();
}

}  // namespace engine
