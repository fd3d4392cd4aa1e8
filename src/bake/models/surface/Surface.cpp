/*
 * Holds the mesh operations that the other steps build on: joining, cutting, measuring, shading
 * and picking bones. Triangles refer to vertices by index, so whatever rebuilds the vertex list
 * rewrites the triangles with it, and indices kept elsewhere no longer hold. Weld comes before
 * Shade and the splits, which recognise neighbours by shared indices and not by position.
 */
#include "bake/models/surface/Surface.h"

#include <map>
#include <numeric>
#include <unordered_map>

namespace bake {
namespace {

using engine::Normalized;

constexpr float LeastWeight = .02f;
// Corners are matched on a grid of 1 / 50,000 m, or .02 mm.
constexpr float WeldsPerMetre = 50'000.f;
constexpr int MostSplitRounds = 6;

// Cross products of tiny triangles are very short yet still point somewhere, so the limit is far
// lower than for ordinary vectors. Below it, up stands in for a direction.
Vec3 Direction(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 1e-15f ? vector / length : engine::Axis::Up;
}

Surface::Vertex Between(const Surface::Vertex& from, const Surface::Vertex& to, float share) {
    // Only position and normal are mixed; colour, skin and the rest come from `from`.
    Surface::Vertex vertex = from;
    vertex.position = glm::mix(from.position, to.position, share);
    vertex.normal = Normalized(glm::mix(from.normal, to.normal, share));
    return vertex;
}

}  // namespace

Skin Skin::Strongest(std::span<const float> weightOfBone) {
    Skin skin{.weights = Vec4(0.f)};
    for (std::size_t bone = 0; bone < weightOfBone.size(); ++bone) {
        int weakest = 0;
        for (int slot = 1; slot < 4; ++slot) {
            if (skin.weights[slot] < skin.weights[weakest]) weakest = slot;
        }
        // A bone must beat the weakest slot and the least weight. From .5, .3, .01, .1, .05, .05
        // the third is too light and the last only ties, so the sum is .95 and .5 becomes about
        // .53.
        if (weightOfBone[bone] <= std::max(skin.weights[weakest], LeastWeight)) continue;
        skin.bones[weakest] = static_cast<std::uint16_t>(bone);
        skin.weights[weakest] = weightOfBone[bone];
    }
    const float sum = glm::dot(skin.weights, Vec4(1.f));
    // With no bone heavy enough, the default skin gives bone 0 the full weight, which avoids
    // dividing by zero.
    if (sum == 0.f) return {};
    skin.weights /= sum;
    return skin;
}

Skin Skin::Between(const std::array<Skin, 3>& corners, const Vec3& shares) {
    std::vector<float> weightOfBone;
    for (int corner = 0; corner < 3; ++corner) {
        const auto& [bones, weights] = corners[corner];
        // Grows just far enough for the highest bone here; new entries start at zero. Bones that
        // corners have in common add up.
        weightOfBone.resize(std::max<std::size_t>(weightOfBone.size(), std::ranges::max(bones) + 1));
        for (int slot = 0; slot < 4; ++slot) weightOfBone[bones[slot]] += weights[slot] * shares[corner];
    }
    return Strongest(weightOfBone);
}

std::uint32_t Surface::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Surface::Append(const Surface& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const auto& [a, b, c] : other.triangles) triangles.push_back({first + a, first + b, first + c});
}

void Surface::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = engine::TransformPoint(matrix, vertex.position);
        vertex.normal = Direction(forNormals * vertex.normal);
    }
    // A mirroring matrix turns the winding round, which would leave the fronts facing inwards.
    if (glm::determinant(matrix) < 0.f) Flip();
}

void Surface::Flip() {
    for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
}

void Surface::DropUnusedVertices() {
    // Vertices come back in the order in which triangles first use them.
    const std::vector<Vertex> all = std::exchange(vertices, {});
    std::vector<std::optional<std::uint32_t>> moved(all.size());
    for (Triangle& triangle : triangles) {
        for (std::uint32_t& corner : triangle) {
            if (!moved[corner]) moved[corner] = Add(all[corner]);
            corner = *moved[corner];
        }
    }
}

Vec3 Surface::FaceNormal(const Triangle& triangle) const {
    const Vec3& corner = vertices[triangle[0]].position;
    // Left unnormalised, so that sums of it weigh faces by area.
    return glm::cross(vertices[triangle[1]].position - corner, vertices[triangle[2]].position - corner);
}

float Surface::Area() const {
    float area = 0.f;
    for (const Triangle& triangle : triangles) area += glm::length(FaceNormal(triangle)) / 2.f;
    return area;
}

Bounds Surface::Extent() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

std::vector<std::uint32_t> Surface::SplitEdges(const EdgeSplit& where) {
    const auto oldCount = static_cast<std::uint32_t>(vertices.size());
    std::unordered_map<std::uint64_t, std::uint32_t> splits;
    const auto splitOf = [&](std::uint32_t a, std::uint32_t b) -> std::optional<std::uint32_t> {
        // Ordering the ends makes both neighbours of an edge ask the same question and find the
        // same new vertex, so no crack opens.
        const auto [from, to] = std::minmax(a, b);
        // Edges that touch a new vertex are left whole, which is what brings the loop below to an
        // end.
        if (to >= oldCount) return std::nullopt;
        const std::optional<float> share = where(from, to);
        if (!share) return std::nullopt;
        const auto [split, isNew] = splits.try_emplace(std::uint64_t{from} << 32 | to);
        if (isNew) split->second = Add(Between(vertices[from], vertices[to], *share));
        return split->second;
    };

    std::vector<std::uint32_t> origins(triangles.size());
    std::iota(origins.begin(), origins.end(), 0);
    for (std::size_t index = 0; index < triangles.size();) {
        // The longest edge goes first, which keeps the pieces plump.
        std::optional<std::array<Triangle, 2>> halves;
        float longest = -1.f;
        for (int edge = 0; edge < 3; ++edge) {
            const Triangle& whole = triangles[index];
            const std::uint32_t a = whole[edge], b = whole[(edge + 1) % 3], c = whole[(edge + 2) % 3];
            const auto middle = splitOf(a, b);
            if (!middle) continue;
            const float length = glm::distance(vertices[a].position, vertices[b].position);
            if (length <= longest) continue;
            longest = length;
            halves = {Triangle{a, *middle, c}, Triangle{*middle, b, c}};
        }
        // The index moves on only when nothing is left to split, so the first half is looked at
        // again, and the second when the loop reaches the end of the list. A triangle with two
        // split edges ends as three, with three as four.
        if (!halves) {
            ++index;
            continue;
        }
        triangles[index] = halves->front();
        triangles.push_back(halves->back());
        // Copies the origin of the piece, so it refers to a triangle from before the call even
        // after several cuts.
        origins.push_back(origins[index]);
    }
    return origins;
}

void Surface::SplitEdgesLongerThan(float length) {
    // Each round halves the long edges, and the next also sees the edges that the cuts added. For
    // a length of .3, an edge of 1 goes to .5 and then .25. Six rounds divide an edge by 64 at
    // most.
    for (int round = 0; round < MostSplitRounds; ++round) {
        SplitEdges([&](std::uint32_t from, std::uint32_t to) {
            return glm::distance(vertices[from].position, vertices[to].position) > length ? std::optional(.5f)
                                                                                          : std::nullopt;
        });
    }
}

void Surface::Weld() {
    std::map<std::array<long, 3>, std::uint32_t> firstAt;
    for (Triangle& triangle : triangles) {
        for (std::uint32_t& corner : triangle) {
            const Vec3 at = vertices[corner].position * WeldsPerMetre;
            corner =
                firstAt.try_emplace({std::lround(at.x), std::lround(at.y), std::lround(at.z)}, corner).first->second;
        }
    }
    // Triangles whose corners fell together have no area left.
    std::erase_if(triangles, [](const Triangle& t) { return t[0] == t[1] || t[1] == t[2] || t[2] == t[0]; });
    DropUnusedVertices();

    // Adds up six times the signed volume, which is negative when a closed surface faces inwards.
    float volume = 0.f;
    for (const Triangle& triangle : triangles) volume += glm::dot(vertices[triangle[0]].position, FaceNormal(triangle));
    if (volume < 0.f) Flip();
}

void Surface::Shade(float creaseDegrees) {
    std::vector<Vec3> faces;
    std::vector<std::vector<std::size_t>> around(vertices.size());
    for (const Triangle& triangle : triangles) {
        for (const std::uint32_t corner : triangle) around[corner].push_back(faces.size());
        faces.push_back(FaceNormal(triangle));
    }

    // The small allowance keeps faces in one plane smooth despite rounding, even at 0 degrees.
    const float smoothFrom = std::cos(engine::Radians(creaseDegrees)) - 1e-4f;
    const std::vector<Vertex> welded = std::exchange(vertices, {});
    // Corners with the same sum share a vertex. At 30 degrees, a cube's corner becomes three,
    // since its faces meet at 90.
    std::map<std::tuple<std::uint32_t, float, float, float>, std::uint32_t> shaded;
    for (std::size_t face = 0; face < faces.size(); ++face) {
        for (std::uint32_t& corner : triangles[face]) {
            Vec3 sum{};
            for (const std::size_t other : around[corner]) {
                if (glm::dot(Direction(faces[face]), Direction(faces[other])) >= smoothFrom) sum += faces[other];
            }
            const auto [entry, isNew] = shaded.try_emplace({corner, sum.x, sum.y, sum.z});
            // Starts from a blank vertex, so colour, uv and skin must be set after shading.
            if (isNew) entry->second = Add({.position = welded[corner].position, .normal = Direction(sum)});
            corner = entry->second;
        }
    }
}

}  // namespace bake
