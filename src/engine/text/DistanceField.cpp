/*
 * Turns closed contours into a grid of signed distances, one byte each. Each edge is surveyed
 * twice: once to lower the distances of the texels near it, and once to note where rows cross it.
 * A last sweep sums the crossings into a winding number, which decides whether a texel's distance
 * counts as inside or outside.
 */
#include "engine/text/DistanceField.h"

#include <limits>

namespace engine {
namespace {

constexpr int Reach = DistanceField::Reach;

/// What the edges seen so far mean for each texel.
struct Survey {
    // Distances start at `Reach` and only shrink, which keeps the final bytes in range.
    explicit Survey(glm::ivec2 size)
        : size(size), squaredDistances(size.x * size.y, Reach * Reach), windingSteps(size.x * size.y) {}

    void Measure(Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        // The dot product with this tells how far along the edge a texel lies. From (0, 0) to (4,
        // 0), texel (1, 3) gets .25, so its nearest point is (1, 0) and its squared distance 9.
        // The lower bound keeps an edge without length from dividing by 0.
        const Vec2 share = along / std::max(SquaredLength(along), 1e-6f);
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to)) - Reach, 0);
        const glm::ivec2 last = glm::min(glm::ivec2(glm::max(from, to)) + Reach, size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            float* row = &squaredDistances[y * size.x];
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 offset = Vec2(x, y) - from;
                row[x] = std::min(row[x], SquaredLength(offset - along * Clamp01(glm::dot(offset, share))));
            }
        }
    }

    void NoteCrossings(Vec2 from, Vec2 to) {
        // The lower end counts and the upper does not, so two edges that meet on a row are not
        // both counted there, and level edges never are.
        for (int y = static_cast<int>(std::ceil(std::min(from.y, to.y))); y < std::max(from.y, to.y); ++y) {
            const float x = std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
            // The step lands on the first texel at or right of the crossing: x 2.5 goes to column
            // 3.
            windingSteps[y * size.x + static_cast<int>(std::ceil(x))] += to.y > from.y ? 1 : -1;
        }
    }

    glm::ivec2 size;
    std::vector<float> squaredDistances;
    std::vector<int> windingSteps;
};

}  // namespace

DistanceField DistanceField::Of(std::span<const Edge> edges) {
    if (edges.empty()) return {};
    // The `to` ends are enough, since in a closed contour each `from` is another edge's `to`.
    Vec2 low = edges[0].to, high = low;
    for (const Edge& edge : edges) {
        low = glm::min(low, edge.to);
        high = glm::max(high, edge.to);
    }
    DistanceField field{.origin = glm::ivec2(glm::floor(low)) - Reach};
    field.size = glm::ivec2(glm::ceil(high)) + Reach - field.origin;

    Survey survey(field.size);
    // Shifts the edges so that texel centres fall on whole numbers.
    const Vec2 firstCenter = Vec2(field.origin) + .5f;
    for (const Edge& edge : edges) {
        survey.Measure(edge.from - firstCenter, edge.to - firstCenter);
        survey.NoteCrossings(edge.from - firstCenter, edge.to - firstCenter);
    }

    field.texels.resize(survey.windingSteps.size());
    // Not reset between rows: closed contours cross each row as often up as down, so the sum is
    // back at 0 by the row's end.
    int winding = 0;
    for (std::size_t i = 0; i < field.texels.size(); ++i) {
        winding += survey.windingSteps[i];
        const float inwards = std::sqrt(survey.squaredDistances[i]) * (winding != 0 ? 1.f : -1.f);
        // An edge gives 128, 8 texels inside 255.5, cut to 255, and 8 outside .5, cut to 0.
        field.texels[i] = static_cast<std::uint8_t>(128.f + inwards * (127.5f / Reach));
    }
    return field;
}

}  // namespace engine
