#include "engine/render/passes/ShadowPass.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/renderers/Renderer.h"

namespace engine {
namespace {

constexpr int MapSize = 1536;
/// The kept map reaches this many texels further on each side, which the picture's may move by, and the eye by as
/// many texels' width, before it is drawn anew.
constexpr int KeptMargin = 128, KeptSize = MapSize + 2 * KeptMargin;
/// Copying the kept map costs about as much as placing this many triangles of what stands still.
constexpr std::size_t KeptFrom = 8000;
/// The kept map is drawn anew once the sun has turned by more than a tenth of a degree, this cosine: a tall house's
/// shadow then moves by about a texel.
constexpr float KeptTurn = .9999985f;
/// The map covers a ball ahead of the camera; both are shares of the shadow distance.
constexpr float BallAhead = .45f, BallRadius = .6f;
/// How far beyond the ball, in metres, things still throw shadows into it.
constexpr float Headroom = 80.f;
/// How far round its bounds, in texels, a caster that moves may reach: a blend shape moves vertices beyond its bones'
/// boxes, and a triangle's edge rounds outwards.
constexpr float MovingReach = 4.f;
/// Two places are copied back as one where that copies fewer texels than this more than copying each: a copy of its
/// own costs a software renderer about as much.
constexpr float CopySlack = 16384.f;

/// The metres that a texel of either map covers, for a ball of `radius`.
float TexelOf(float radius) {
    return 2.f * radius / MapSize;
}

/// How far the picture's map, and the eye, may move before the kept one is drawn anew; in metres.
float SlackOf(float radius) {
    return KeptMargin * TexelOf(radius);
}

/// Compared with, as lit shaders read it, or else only copied.
GlTexture& MadeDepth(GlTexture& texture, GlFramebuffer& framebuffer, int size, bool compared, bool software) {
    BindTexture(TextureUnit::Main, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(software || !compared ? GL_NEAREST : GL_LINEAR, GL_CLAMP_TO_EDGE);
    if (compared) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    return texture;
}

bool SameTurn(const Quat& a, const Quat& b) {
    return glm::dot(a * Axis::Forward, b * Axis::Forward) > KeptTurn &&
           glm::dot(a * Axis::Right, b * Axis::Right) > KeptTurn;
}

/// Of a view from the sun that reaches `across` from its middle to each side, and `deep` towards and away from it.
Mat4 SunProjection(float across, float deep) {
    return glm::orthoLH_NO(-across, across, -across, across, -deep - Headroom, deep);
}

Rect WholeMap() {
    return {Vec2(0.f), Vec2(MapSize)};
}

/// Where `bounds` fall in the map that `sun` sees, in its texels: the sun's view is square on, so the box it turns
/// `bounds` into holds them.
Rect TexelsOf(const View& sun, const Bounds& bounds) {
    const Bounds clip = bounds.Transformed(sun.worldToClip);
    const auto texels = [](const Vec3& point) { return (Vec2(point) * .5f + .5f) * static_cast<float>(MapSize); };
    return {texels(clip.min), texels(clip.max)};
}

/// None for a place turned inside out.
float AreaOf(const Rect& place) {
    const Vec2 size = glm::max(place.Size(), 0.f);
    return size.x * size.y;
}

/// Where `casters` were drawn into the map that `sun` sees, in its texels, with those near each other joined.
std::vector<Rect> PlacesOf(const DrawList& casters, const View& sun) {
    std::vector<Rect> places;
    for (const DrawList::Item& item : casters.Items()) {
        Rect place = TexelsOf(sun, item.bounds).Grown(MovingReach).Overlap(WholeMap());
        if (AreaOf(place) <= 0.f) continue;
        // A joined place may reach others that neither part did.
        for (auto near = places.begin(); near != places.end();) {
            if (const Rect joined = place.Joined(*near); AreaOf(joined) < AreaOf(place) + AreaOf(*near) + CopySlack) {
                place = joined;
                places.erase(near);
                near = places.begin();
            } else {
                ++near;
            }
        }
        places.push_back(place);
    }
    return places;
}

/// Copies the kept map's depths where `places` lie into the picture's map, which starts at `from` texels of the kept
/// one. Depths alone, which a software renderer copies byte for byte.
void CopyFromKept(GLuint kept, glm::ivec2 from, std::span<const Rect> places) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept);
    for (const Rect& place : places) {
        const glm::ivec2 min = glm::clamp(glm::ivec2(glm::floor(place.min)), 0, MapSize),
                         max = glm::clamp(glm::ivec2(glm::ceil(place.max)), 0, MapSize);
        if (min.x < max.x && min.y < max.y) {
            glBlitFramebuffer(from.x + min.x, from.y + min.y, from.x + max.x, from.y + max.y, min.x, min.y, max.x,
                              max.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        }
    }
}

void DrawCasters(Painter& painter, const DrawList& casters, FrameUniforms uniforms, const View& from) {
    uniforms.worldToClip = from.worldToClip;
    painter.BeginPass(uniforms, Painter::Alpha::Coverage);
    painter.Send(casters);
    for (const DrawList::Item& item : casters.Items()) {
        if (!painter.Use(*item.material, nullptr, {.pass = ShaderVariant::Pass::Shadow}, item.renderer->overrides))
            continue;
        // With the far sides in the map, a lit side never shadows itself.
        Painter::SetCulling(item.material->cull == Cull::Back ? Cull::Front : Cull::None, item.mirrored);
        painter.Draw(item);
    }
    painter.HandOver();
}

}  // namespace

ShadowPass::ShadowPass(Painter& painter) : painter(painter) {
    BindTexture(TextureUnit::Shadows, MadeDepth(depth, framebuffer, MapSize, true, painter.software));
}

void ShadowPass::Gather(const View& eye, const Light& sun, LayerMask layers, bool keeps) {
    const float distance = RenderSettings::Current().shadowDistance;
    const float radius = distance * BallRadius, texel = TexelOf(radius), slack = SlackOf(radius);
    const Vec3 middle = eye.position + eye.forward * distance * BallAhead;
    const Quat& rotation = sun.Owner().Rotation();
    copies = false;
    if (!keeps) {
        view.emplace(middle, rotation, SunProjection(radius, radius), Pixels(MapSize));
        standing.Gather(eye, layers, &*view);
        moving = {};
        return;
    }

    still.Follow();
    const auto isStill = [&](const Renderer& renderer) { return still.Still(renderer); };
    std::optional<glm::ivec2> within = PlaceInKept(eye, middle, rotation, radius);
    if (!within) {
        Recenter(eye, middle, rotation, radius);
        within = glm::ivec2(0);
    }
    fresh.GatherKept(*kept.eye, slack, layers, *kept.view, isStill);
    if (fresh.Items() != kept.list.Items() || fresh.Instances() != kept.list.Instances()) {
        std::swap(fresh, kept.list);
        kept.stale = true;
    }

    place = *within;
    const Vec3 shift =
        (kept.view->right * static_cast<float>(place.x) + kept.view->up * static_cast<float>(place.y)) * texel;
    view.emplace(kept.view->position + shift, kept.rotation, SunProjection(radius, radius + slack), Pixels(MapSize));
    standing.Gather(eye, layers, &*view, isStill);
    moving.Gather(eye, layers, &*view, [&](const Renderer& renderer) { return !isStill(renderer); });
    copies = standing.TriangleCount() >= KeptFrom;
}

std::optional<glm::ivec2> ShadowPass::PlaceInKept(const View& eye, const Vec3& middle, const Quat& rotation,
                                                  float radius) const {
    if (!kept.view || kept.radius != radius || !SameTurn(kept.rotation, rotation)) return std::nullopt;
    const float texel = TexelOf(radius), slack = SlackOf(radius);
    const Vec3 offset = glm::conjugate(kept.rotation) * (middle - kept.view->position);
    const glm::ivec2 texels(glm::round(Vec2(offset) / texel));
    const bool fits = glm::all(glm::lessThanEqual(glm::abs(texels), glm::ivec2(KeptMargin))) &&
                      std::abs(offset.z) <= slack && glm::distance(eye.position, kept.eye->position) <= slack;
    return fits ? std::optional(texels) : std::nullopt;
}

void ShadowPass::Recenter(const View& eye, const Vec3& middle, const Quat& rotation, float radius) {
    const float texel = TexelOf(radius), reach = radius + SlackOf(radius);
    Vec3 center = middle;
    // Moving by whole texels from where it was keeps the edges of shadows from crawling.
    if (kept.view && kept.radius == radius && kept.rotation == rotation) {
        const Vec3 step = glm::conjugate(rotation) * (middle - kept.view->position);
        center = kept.view->position + rotation * (glm::round(step / texel) * texel);
    }
    kept.view.emplace(center, rotation, SunProjection(reach, reach), Pixels(KeptSize));
    kept.eye = eye;
    kept.rotation = rotation;
    kept.radius = radius;
    kept.list = {};
    kept.stale = true;
}

Mat4 ShadowPass::Draw(FrameUniforms uniforms) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, MapSize, MapSize);
    if (copies && !kept.stale) {
        // Copied from the same place the last time, the map differs from the kept one only where things moved.
        const bool again = lastCopy && lastCopy->place == place;
        CopyFromKept(kept.framebuffer, place + KeptMargin, again ? lastCopy->moved : std::vector{WholeMap()});
        lastCopy = Copy{place, PlacesOf(moving, *view)};
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(painter, standing, uniforms, *view);
        lastCopy.reset();
    }
    DrawCasters(painter, moving, uniforms, *view);
    return Compose(Vec3(.5f), NoRotation, Vec3(.5f)) * view->worldToClip;
}

bool ShadowPass::Keep(FrameUniforms uniforms) {
    if (!copies || !kept.stale) return false;
    // Made once some scene has enough that stands still: the map takes memory as soon as it is made.
    if (!kept.made) {
        MadeDepth(kept.depth, kept.framebuffer, KeptSize, false, painter.software);
        kept.made = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
    glViewport(0, 0, KeptSize, KeptSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(painter, kept.list, uniforms, *kept.view);
    kept.stale = false;
    return true;
}

}  // namespace engine
