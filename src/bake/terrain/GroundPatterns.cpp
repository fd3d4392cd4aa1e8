/*
 * Draws four grey patterns and packs them into the channels of one map: grass, grit, cobbles and
 * rock, from red to alpha. Grass and grit are layers of random dabs that Brushed lays one over the
 * other. Cobbles and rock come from Stones, which scatters points on a grid and works out for each
 * pixel how far inside the nearest point's stone it lies. Both wrap round, Dab through Sheet::At
 * and Stones through its grid, so the tile joins up with itself.
 */
#include "bake/terrain/GroundPatterns.h"

#include "bake/terrain/GroundPaint.h"
#include "engine/math/RandomStream.h"

namespace bake {
namespace {

using engine::SmoothStep;
using engine::Vec2;

// At wraps with a bit mask, so this has to be a power of two.
constexpr int Side = 512;

/// One channel of the tile, which wraps round at its edges.
class Sheet {
public:
    /// An ellipse of one tone; `radii` are pixels, across and along `yaw`.
    void Dab(const Vec2& center, const Vec2& radii, float yaw, float tone, float opacity = 1.f) {
        const Vec2 along = engine::OnMap(engine::DirectionOfYaw(yaw)), across(along.y, -along.x);
        // The 2 leaves room for the centre's fraction and for the soft edge.
        const int reach = static_cast<int>(std::max(radii.x, radii.y)) + 2;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                // From the exact centre to this pixel; the centre's whole part goes into the index
                // below.
                const Vec2 offset = Vec2(x, y) - glm::fract(center);
                // 1 on the ellipse's outline and less inside it.
                const float radius = glm::length(Vec2(glm::dot(offset, across), glm::dot(offset, along)) / radii);
                float& pixel = At(glm::ivec2(glm::floor(center)) + glm::ivec2(x, y));
                // Scaled to pixels across the dab, so the edge fades over one pixel there: the
                // argument is 1 half a pixel inside the outline and 0 half a pixel outside.
                pixel = std::lerp(pixel, tone, opacity * SmoothStep((1.f - radius) * radii.x + .5f));
            }
        }
    }

    // Pixel 512 wraps to 0, and -1 to 511.
    float& At(const glm::ivec2& pixel) { return tones[(pixel.y & (Side - 1)) * Side + (pixel.x & (Side - 1))]; }

    std::vector<float> tones = std::vector<float>(Side * Side, .5f);
};

/// A batch of random dabs.
struct Brush {
    int count;
    /// The least and the most.
    Vec2 radius, tone;
    // How many times longer than wide a dab is.
    float stretch;
    float opacity;
    /// Dabs that fan out from one root, as a tuft's blades do.
    int blades = 1;
    /// The tone of a second dab that peeps out from under each.
    std::optional<float> shadow = {};
};

Sheet Brushed(std::initializer_list<Brush> brushes) {
    constexpr float BladeFan = 27.f;
    Sheet sheet;
    // The seed is the first brush's count, so the list must not be empty, and a change to that
    // count moves the dabs of all its brushes.
    engine::RandomStream random(brushes.begin()->count);
    for (const Brush& brush : brushes) {
        for (int i = 0; i < brush.count; ++i) {
            // Braces fix the order of the two draws, which parentheses would leave to the
            // compiler. Another draw anywhere in this loop would change all the dabs after it.
            const Vec2 root{random.Value() * Side, random.Value() * Side};
            const Vec2 radii = Vec2(1.f, brush.stretch) * random.Range(brush.radius.x, brush.radius.y);
            const float tone = random.Range(brush.tone.x, brush.tone.y), firstYaw = random.Range(0.f, 360.f);
            for (int blade = 0; blade < brush.blades; ++blade) {
                const float yaw = firstYaw + blade * BladeFan;
                // A blade that measures 5 from middle to tip is centred 6 from the root, so it
                // covers 1 to 11 and the blades of a tuft spread apart.
                const Vec2 center = root + engine::OnMap(engine::DirectionOfYaw(yaw)) * radii.y * 1.2f;
                // Drawn first, a pixel off and .8 larger all round, so that the dab on top leaves
                // only a rim of it.
                if (brush.shadow) sheet.Dab(center - 1.f, radii + .8f, yaw, *brush.shadow, brush.opacity);
                sheet.Dab(center, radii, yaw, tone, brush.opacity);
            }
        }
    }
    return sheet;
}

/// Rounded stones of different tones with dark joints, on a jittered grid of `count`.
Sheet Stones(const glm::ivec2& count, float jitter, float jointWidth, float jointTone, float toneSpread) {
    constexpr float Roundness = .09f;
    engine::RandomStream random(count.x);
    std::vector<engine::Vec3> stones;
    for (int i = 0; i < count.x * count.y; ++i) {
        // Rows shift a quarter of a cell left and right by turns, as in brickwork. The number of
        // rows should be even, or two rows with the same shift would meet at the tile's edge.
        const Vec2 stray = random.InsideUnitCircle() * jitter + Vec2(i / count.x % 2 * .5f - .25f, 0.f);
        stones.emplace_back(stray + .5f, .55f + random.Range(-toneSpread, toneSpread));
    }

    Sheet sheet;
    for (int i = 0; i < Side * Side; ++i) {
        // Counted in cells: with 12 across, pixel 256 lies at 6.
        const Vec2 place = Vec2(i % Side, i / Side) * Vec2(count) / static_cast<float>(Side);
        std::vector<std::pair<float, float>> near;
        // A jitter of .5 and the row's shift can take a stone .75 of a cell from the middle of its
        // cell, so the nearest one may lie beyond the adjoining cells. Hence 5 by 5.
        for (int n = 0; n < 25; ++n) {
            // The distance uses the cell as it lies, past the edge too, but the stone comes from
            // the wrapped one: column -1 of 12 takes the stone of column 11.
            const glm::ivec2 cell = glm::ivec2(place) + glm::ivec2(n % 5 - 2, n / 5 - 2),
                             wrapped = (cell + count) % count;
            const engine::Vec3& stone = stones[wrapped.y * count.x + wrapped.x];
            near.emplace_back(glm::distance(place, Vec2(cell) + Vec2(stone)), stone.z);
        }
        std::ranges::partial_sort(near, near.begin() + 4);
        float closeness = 0.f;
        for (int n = 1; n < 4; ++n) closeness += std::exp((near[0].first - near[n].first) / Roundness);
        // A soft minimum of how much farther the next three stones are than the nearest. With one
        // rival it is exactly that gap; two rivals at a gap of .3 give .3 - .09 * ln 2, about .24,
        // which rounds the corners off.
        const float inset = -Roundness * std::log(closeness);
        // A stone darkens by up to .08 towards its rim, over .4 of a cell.
        const float face = near[0].second + .08f * (SmoothStep(inset / .4f) - 1.f);
        // At an inset of 0 the pixel is all joint, and from `jointWidth` inwards it is all stone.
        sheet.tones[i] = std::lerp(jointTone, face, SmoothStep(inset / jointWidth));
    }
    return sheet;
}

}  // namespace

engine::LandFile::Map DrawGroundPatterns() {
    const Sheet grass = Brushed({
        {.count = 700, .radius = {7.f, 16.f}, .tone = {.36f, .64f}, .stretch = 1.7f, .opacity = .5f},
        {.count = 1500, .radius = {2.f, 3.5f}, .tone = {.3f, .7f}, .stretch = 2.6f, .opacity = .55f, .blades = 2},
        {.count = 130, .radius = {1.3f, 1.8f}, .tone = {.1f, .25f}, .stretch = 3.4f, .opacity = .8f, .blades = 3},
        {.count = 130, .radius = {1.3f, 1.8f}, .tone = {.8f, .95f}, .stretch = 3.4f, .opacity = .8f, .blades = 3},
    });
    const Sheet grit = Brushed({
        {.count = 420, .radius = {8.f, 22.f}, .tone = {.38f, .62f}, .stretch = 1.6f, .opacity = .45f},
        {.count = 700, .radius = {.8f, 1.6f}, .tone = {.2f, .8f}, .stretch = 1.3f, .opacity = .7f},
        {.count = 70, .radius = {2.f, 5.f}, .tone = {.62f, .85f}, .stretch = 1.4f, .opacity = .9f, .shadow = .2f},
    });
    const Sheet cobbles = Stones({12, 14}, .24f, .13f, .05f, .13f);
    Sheet rock = Stones({9, 6}, .5f, .04f, .5f, .2f);
    const Sheet strata = Stones({6, 20}, .5f, .05f, .44f, .14f);
    // Only the strata's difference from a half is added, so the middle tone stays put: .6 with a
    // stratum of .45 gives .55. The spreads chosen above keep the sum within 0 to 1.
    for (int i = 0; i < Side * Side; ++i) rock.tones[i] += strata.tones[i] - .5f;
    return MakeMap(Side,
                   [&](int i) { return engine::Vec4(grass.tones[i], grit.tones[i], cobbles.tones[i], rock.tones[i]); });
}

}  // namespace bake
