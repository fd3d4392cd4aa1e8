/*
 * Turns a distance field, negative inside, into a mesh: it samples a grid, puts one vertex in each
 * cube that the surface passes through, and joins the four cubes round each crossed grid edge with
 * two triangles. The three passes of Weave must run in that order, as each reads what the one
 * before stored.
 */
#include "bake/models/surface/SurfaceNets.h"

namespace bake {
namespace {

using Index = glm::ivec3;

constexpr int BlockCells = 4;
/// A block whose middle is this many cells from the surface is not sampled. It allows for fields that overstate.
constexpr float FarCells = 5.f;
// Room round the bounds, so that a surface within them closes before the grid ends.
constexpr int MarginCells = 2;

template <class Visit>
void ForEachIndex(const Index& from, const Index& end, int step, Visit visit) {
    for (int z = from.z; z < end.z; z += step) {
        for (int y = from.y; y < end.y; y += step) {
            for (int x = from.x; x < end.x; x += step) visit(Index(x, y, z));
        }
    }
}

Index Step(int axis) {
    Index step(0);
    // Wraps round, so callers can pass axis + 1 and axis + 2.
    step[axis % 3] = 1;
    return step;
}

class Net {
public:
    Net(const DistanceField& field, const Bounds& bounds, float cell)
        : field(field),
          cell(cell),
          size(Index(glm::ceil(bounds.Size() / cell)) + 2 * MarginCells + 1),
          origin(bounds.Center() - Vec3(size - 1) * cell / 2.f),
          samples(static_cast<std::size_t>(size.x) * size.y * size.z),
          vertexOfCube(samples.size()) {}

    Surface Weave() {
        ForEachIndex(Index(0), size, BlockCells, [&](const Index& first) { SampleBlock(first); });
        ForEachIndex(Index(0), size - 1, 1, [&](const Index& cube) { PlaceVertex(cube); });
        // Starts at 1 because joining looks one cube back.
        ForEachIndex(Index(1), size - 1, 1, [&](const Index& point) {
            for (int axis = 0; axis < 3; ++axis) JoinAroundEdge(point, axis);
        });
        return std::move(surface);
    }

private:
    std::size_t Slot(const Index& at) const { return (static_cast<std::size_t>(at.z) * size.y + at.y) * size.x + at.x; }
    Vec3 Point(const Vec3& at) const { return origin + at * cell; }

    void SampleBlock(const Index& first) {
        const float middle = field(Point(Vec3(first) + (BlockCells - 1) / 2.f));
        // A block's corners are about 2.6 cells from its middle, so beyond 5 they share its sign,
        // which is all that later passes need from them.
        const bool far = std::abs(middle) > FarCells * cell;
        ForEachIndex(first, glm::min(first + BlockCells, size), 1,
                     [&](const Index& at) { samples[Slot(at)] = far ? middle : field(Point(at)); });
    }

    Vec3 Gradient(const Vec3& point) const {
        // Four corners of a tetrahedron give the slope along all three axes with four samples,
        // where central differences take six.
        constexpr std::array<Vec3, 4> Corners{{{1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {1, 1, 1}}};
        const float reach = cell * .4f;
        Vec3 sum{};
        for (const Vec3& corner : Corners) sum += corner * field(point + corner * reach);
        return sum / (4.f * reach);
    }

    void PlaceVertex(const Index& cube) {
        Vec3 sum{};
        int crossings = 0;
        for (int axis = 0; axis < 3; ++axis) {
            for (int edge = 0; edge < 4; ++edge) {
                // The two bits of `edge` pick one of the cube's four edges along this axis.
                const Index start = cube + Step(axis + 1) * (edge & 1) + Step(axis + 2) * (edge >> 1);
                const float from = samples[Slot(start)], to = samples[Slot(start + Step(axis))];
                if ((from < 0.f) == (to < 0.f)) continue;
                // Where a straight line between the samples reaches zero: -1 and 3 cross at -1 /
                // -4 = .25.
                sum += Vec3(start) + Vec3(Step(axis)) * (from / (from - to));
                ++crossings;
            }
        }
        // The slot stays 0 but isn't read, since all four cubes round a crossed edge have a
        // crossing.
        if (crossings == 0) return;

        const Vec3 near = Point(sum / static_cast<float>(crossings));
        const Vec3 gradient = Gradient(near);
        const float steepness = glm::length(gradient);
        const Vec3 normal = steepness > 1e-4f ? gradient / steepness : engine::Axis::Up;
        // One step down the slope brings the vertex nearer the true surface. The limits stop a
        // shallow or uneven field from throwing it out of its neighbourhood.
        const float pull = std::clamp(field(near) / std::max(steepness, .2f), -cell / 2.f, cell / 2.f);
        vertexOfCube[Slot(cube)] = surface.Add({.position = near - normal * pull, .normal = normal});
    }

    void JoinAroundEdge(const Index& start, int axis) {
        const bool inside = samples[Slot(start)] < 0.f;
        if (inside == (samples[Slot(start + Step(axis))] < 0.f)) return;
        // Swapping the two directions with the sign turns the winding, so the front faces out of
        // the solid either way.
        const Index u = Step(inside ? axis + 1 : axis + 2), v = Step(inside ? axis + 2 : axis + 1);
        const std::uint32_t a = vertexOfCube[Slot(start)], b = vertexOfCube[Slot(start - u)],
                            c = vertexOfCube[Slot(start - u - v)], d = vertexOfCube[Slot(start - v)];
        surface.triangles.push_back({a, b, c});
        surface.triangles.push_back({a, c, d});
    }

    const DistanceField& field;
    float cell;
    Index size;
    Vec3 origin;
    std::vector<float> samples;
    std::vector<std::uint32_t> vertexOfCube;
    Surface surface;
};

}  // namespace

Surface SurfaceNets(const DistanceField& field, const Bounds& bounds, float cell) {
    return Net(field, bounds, cell).Weave();
}

}  // namespace bake
