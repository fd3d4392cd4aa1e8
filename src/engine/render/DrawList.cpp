#include "engine/render/DrawList.h"

#include "base/MainThread.h"
#include "engine/render/RenderScene.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// How many pixels a level of detail may stray. Two are hardly seen once edges are smoothed, and a software renderer
/// places every triangle on the one thread that feeds it.
constexpr float PixelTolerance = 2.f, ShadowPixelTolerance = 6.f;
/// A shadow may also stray by this share of its caster's size, up to these metres: a house's needs no window frames,
/// and a tree's no single leaves. A posed figure's, which the eye follows as it moves, keeps closer to its shape.
constexpr float ShadowSizeTolerance = .05f, PosedShadowSizeTolerance = .025f, WidestShadowError = .45f;
/// In pixels across.
constexpr float SmallestDrawn = 1.5f, SmallestCaster = 26.f;
/// How far below a caster's foot its shadow may land, and the sine of the lowest sun that is reckoned with.
constexpr float GroundDrop = 1.f, LowestSun = .1f;
/// The ground is taken to lie this far below the eye, for what may be flying.
constexpr float GroundBelowEye = 7.f;
/// Copies of a mesh share a draw, and so its lamps, while they all fit in a box with this diagonal.
constexpr float WidestJoin = 40.f;
/// Posing a crowd's figures is shared with this many other threads, each of which takes the next figure.
constexpr std::size_t PosingHelpers = 3;

bool CastsShadows(const Renderer& renderer) {
    return renderer.castShadows && renderer.detail >= 1.f && renderer.material &&
           renderer.material->blend == Blend::Opaque;
}

Bounds DownTo(Bounds bounds, float height) {
    bounds.min.y = std::min(bounds.min.y, height);
    return bounds;
}

bool IsOpaque(const DrawList::Item& item) {
    return item.material->blend == Blend::Opaque;
}

bool CanJoin(const DrawList::Item& a, const DrawList::Item& b) {
    const bool alike = a.mesh == b.mesh && a.level == b.level && a.mirrored == b.mirrored && a.material == b.material &&
                       a.texture == b.texture && a.renderer->receiveShadows == b.renderer->receiveShadows &&
                       a.renderer->overrides == b.renderer->overrides;
    if (!alike || a.firstPosed || b.firstPosed) return false;
    Bounds both = a.bounds;
    both.Include(b.bounds);
    return !a.mesh || glm::length(both.Size()) < WidestJoin;
}

template <class T>
DrawList::Range AppendTo(std::vector<T>& list, std::span<const T> added) {
    list.insert(list.end(), added.begin(), added.end());
    return {list.size() - added.size(), added.size()};
}

}  // namespace

void DrawList::Gather(const View& eyeView, LayerMask layers, const View* sunView, const Taken& taken) {
    Collect(eyeView, layers, sunView, std::nullopt, taken);
}

void DrawList::GatherKept(const View& eyeView, float slack, LayerMask layers, const View& sunView, const Taken& taken) {
    Collect(eyeView, layers, &sunView, slack, taken);
}

void DrawList::Collect(const View& eyeView, LayerMask layers, const View* sunView, std::optional<float> slack,
                       const Taken& taken) {
    eye = &eyeView;
    sun = sunView;
    keptSlack = slack;
    items.clear();
    instances.clear();
    posed.clear();
    pending.clear();
    triangles.Clear();

    for (Renderer* renderer : Service<RenderScene>().renderers) {
        if (!renderer->Owner().InLayers(layers) || (sun && !CastsShadows(*renderer)) || (taken && !taken(*renderer)))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!Sees(bounds) || DistanceTo(bounds) - keptSlack.value_or(0.f) >= renderer->drawDistance) continue;
        if (!sun || SeesGrounded(DownTo(bounds, eye->position.y - GroundBelowEye))) renderer->Submit(*this);
    }
    Pose();
    Sort();
    Join();
    opaqueCount = std::ranges::count_if(items, IsOpaque);
}

std::size_t DrawList::TriangleCount() const {
    std::size_t count = 0;
    for (const Item& item : items)
        count += item.mesh ? item.mesh->IndicesAt(item.level).size() * item.range.count : item.range.count;
    return count / 3;
}

bool DrawList::Sees(const Bounds& bounds) const {
    if (keptSlack) return sun->Sees(bounds);
    return (sun ? sun : eye)->Sees(bounds) && eye->PixelsAcross(bounds) > (sun ? SmallestCaster : SmallestDrawn);
}

bool DrawList::SeesGrounded(const Bounds& bounds) const {
    if (!Sees(bounds)) return false;
    if (!sun || keptSlack) return true;
    const Vec3 fall = sun->forward * ((bounds.Size().y + GroundDrop) / std::max(-sun->forward.y, LowestSun));
    Bounds shaded = bounds;
    shaded.Include(Bounds{bounds.min + Flat(fall) - Axis::Up * GroundDrop, bounds.max + Flat(fall)});
    return eye->Sees(shaded);
}

int DrawList::LevelFor(const Mesh& mesh, const Bounds& bounds, float scale, bool posed) const {
    const float pixel = eye->PixelSizeAt(std::max(eye->DistanceTo(bounds) - keptSlack.value_or(0.f), 0.f));
    if (!sun) return mesh.LevelWithin(pixel * PixelTolerance / scale);
    const float share = posed ? PosedShadowSizeTolerance : ShadowSizeTolerance;
    const float bySize = std::min(glm::length(bounds.Size()) * share, WidestShadowError);
    return mesh.LevelWithin(std::max(pixel * ShadowPixelTolerance, bySize) / scale);
}

DrawList::Item* DrawList::Append(const Renderer& renderer, const Material* material, const Bounds& bounds) {
    if (!material || !material->shader) return nullptr;
    return &items.emplace_back(Item{.renderer = &renderer,
                                    .material = material,
                                    .texture = material->texture.get(),
                                    .bounds = bounds,
                                    .distance = glm::distance((keptSlack ? sun : eye)->position, bounds.Center())});
}

void DrawList::Add(const Renderer& renderer, const Mesh& mesh, const Mat4& matrix) {
    const MeshInstance only{.matrix = matrix};
    const int level = LevelFor(mesh, mesh.LocalBounds().Transformed(matrix), LargestScale(matrix));
    Add(renderer, mesh, {&only, 1}, level);
}

void DrawList::Add(const Renderer& renderer, const Mesh& mesh, std::span<const MeshInstance> copies, int level) {
    Bounds bounds;
    for (const MeshInstance& copy : copies) bounds.Include(mesh.LocalBounds().Transformed(copy.matrix));
    Item* item = bounds.Empty() ? nullptr : Append(renderer, renderer.material.get(), bounds);
    if (!item) return;
    item->mesh = &mesh;
    item->level = level;
    item->mirrored = glm::determinant(glm::mat3(copies.front().matrix)) < 0.f;
    item->range = AppendTo(instances, copies);
}

void DrawList::Add(const Renderer& renderer, const Triangles& added, const Material* material, const Texture* texture) {
    if (added.indices.empty()) return;
    // Parts of one renderer share its bounds, so that sorting by distance keeps their order.
    const bool continues = !items.empty() && items.back().renderer == &renderer;
    const Bounds bounds = continues ? items.back().bounds : renderer.WorldBounds();
    Item* item = Append(renderer, material ? material : renderer.material.get(), bounds);
    if (!item) return;
    if (texture) item->texture = texture;
    item->range = {triangles.indices.size(), added.indices.size()};
    triangles.Append(added);
}

void DrawList::AddPosed(const Renderer& renderer, const Mesh& mesh, std::size_t count, int level, const Bounds& bounds,
                        Posing pose) {
    Item* item = Append(renderer, renderer.material.get(), bounds);
    if (!item) return;
    item->mesh = &mesh;
    item->level = level;
    item->range = {instances.size(), 1};
    instances.emplace_back();
    item->firstPosed = posed.size();
    pending.push_back({items.size() - 1, {posed.size(), count}, std::move(pose)});
    posed.resize(posed.size() + count);
}

void DrawList::Pose() {
    // One flag for each, since neighbours are set on different threads.
    std::vector<std::uint8_t> shown(items.size(), 1);
    base::MainThread::Share(pending.size(), PosingHelpers, [&](std::size_t i) {
        const Pending& mesh = pending[i];
        shown[mesh.item] = mesh.pose(std::span(posed).subspan(mesh.vertices.first, mesh.vertices.count));
    });
    pending.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (shown[i]) items[kept++] = items[i];
    }
    items.resize(kept);
}

void DrawList::Sort() {
    const auto blended = std::ranges::stable_partition(items, IsOpaque);
    std::ranges::stable_sort(blended, {},
                             [](const Item& item) { return std::pair(item.renderer->sortingOrder, -item.distance); });
    std::ranges::stable_sort(items.begin(), blended.begin(), {},
                             [](const Item& item) { return std::pair(item.renderer->sortingOrder, item.distance); });
}

void DrawList::Join() {
    std::vector<Item> joined;
    std::vector<std::vector<Range>> parts;
    std::unordered_map<const Mesh*, std::vector<std::size_t>> opaqueByMesh;

    // An opaque item may join any earlier one; a blended one only its neighbour.
    const auto partnerOf = [&](const Item& item) -> std::optional<std::size_t> {
        if (!IsOpaque(item))
            return !joined.empty() && CanJoin(joined.back(), item) ? std::optional(joined.size() - 1) : std::nullopt;
        std::vector<std::size_t>& candidates = opaqueByMesh[item.mesh];
        const auto found = std::ranges::find_if(candidates, [&](std::size_t i) { return CanJoin(joined[i], item); });
        if (found != candidates.end()) return *found;
        candidates.push_back(joined.size());
        return std::nullopt;
    };

    for (const Item& item : items) {
        if (const auto partner = partnerOf(item)) {
            joined[*partner].bounds.Include(item.bounds);
            parts[*partner].push_back(item.range);
        } else {
            joined.push_back(item);
            parts.push_back({item.range});
        }
    }

    const auto gather = []<class T>(std::vector<T>& to, const std::vector<T>& from, const std::vector<Range>& ranges) {
        const std::size_t first = to.size();
        for (const Range& range : ranges) AppendTo(to, std::span(from).subspan(range.first, range.count));
        return Range{first, to.size() - first};
    };
    const std::vector<MeshInstance> looseInstances = std::exchange(instances, {});
    const std::vector<std::uint32_t> looseIndices = std::exchange(triangles.indices, {});
    for (std::size_t i = 0; i < joined.size(); ++i) {
        joined[i].range = joined[i].mesh ? gather(instances, looseInstances, parts[i])
                                         : gather(triangles.indices, looseIndices, parts[i]);
    }
    items = std::move(joined);
}

}  // namespace engine
