/*
 * Places copies of models by three routes: at given spots, strewn over a grid, or in rows along
 * shapes. Strewn and lined-up copies must pass the region's weight as a chance and then `IsFree`,
 * while given spots go straight to `Stand`. `Stand` settles the look and footing of a copy and
 * adds it to the land, with its trunk and shade. Trunks enter the search squares only when their
 * rule is finished, so copies keep clear of earlier rules but not of their own.
 */
#include "bake/terrain/Scatterer.h"

#include "base/Sha256.h"
#include "engine/models/Model.h"

namespace bake {
namespace {

using engine::OnMap;
using engine::RandomStream;
using engine::Vec2;
using engine::Vec3;

constexpr float SquareSize = 12.f;
/// How far a copy strays from its place in the grid, as a share of the spacing.
constexpr float Jitter = .42f;

std::pair<int, int> SquareOf(const Vec2& place) {
    // Rounding down, not towards 0, keeps squares equally wide around the origin: 3 falls in
    // square 0 and -3 in square -1.
    const glm::ivec2 square(glm::floor(place / SquareSize));
    return {square.x, square.y};
}

engine::Color TintOf(const ScatterRule& rule, float share) {
    if (rule.tints.empty()) return engine::Color::White;
    // With three tints, a share of .6 gives place 1.2, a fifth of the way from the second to the
    // third.
    const float place = share * static_cast<float>(rule.tints.size() - 1);
    const auto first = static_cast<std::size_t>(place);
    return engine::Lerp(rule.tints[first], rule.tints[std::min(first + 1, rule.tints.size() - 1)], place - first);
}

}  // namespace

void Scatterer::Apply(const ScatterRule& rule) {
    // Seeded by the model, so that adding a rule for another leaves this one's copies where they are.
    const std::string& model = rule.models.front()->Path();
    // The running number gives a second rule for the same model other copies, so the order of such
    // rules matters.
    const std::string name = fmt::format("{} {} {}", model, rulesOfModel[model]++, rule.region.seed);
    // Sixteen hex digits fill the 64 bits exactly. Unlike `std::hash`, this digest is the same
    // with every standard library, so the copies are too.
    const std::uint64_t seed = std::stoull(base::Sha256(name).substr(0, 16), nullptr, 16);
    RandomStream random(seed);
    const std::size_t earlierTrunks = land.ground.trunks.size();

    for (const std::vector<float>& at : rule.at) {
        // An entry is x, z and then, if wanted, yaw and scale. Its own yaw goes before the rule's.
        const auto given = [&](std::size_t i) { return i < at.size() ? std::optional(at[i]) : std::nullopt; };
        Stand(rule, {{at[0], at[1]}, given(2) ? given(2) : rule.yaw, given(3)}, random);
    }
    if (rule.spacing > 0.f && rule.along.empty()) Strew(rule, seed);
    for (const MapShape& shape : rule.along) Line(rule, shape.Line(), random);

    for (const engine::Trunk& trunk : std::span(land.ground.trunks).subspan(earlierTrunks))
        trunksBySquare.emplace(SquareOf(OnMap(trunk.foot)), trunk);
}

void Scatterer::Strew(const ScatterRule& rule, std::uint64_t seed) {
    const int across = static_cast<int>(relief.field.size / rule.spacing) + 1;
    RandomStream seeds(seed);
    for (int i = 0; i < across * across; ++i) {
        // A stream for each place: a change to the region moves nothing elsewhere.
        RandomStream random(seeds.Bits());
        // Every second row is moved by half a step. As a copy strays by at most .42, two of one
        // rule stay at least .16 of the spacing apart.
        const Vec2 inGrid = Vec2(i % across + i / across % 2 * .5f, i / across) + random.InsideUnitCircle() * Jitter;
        const Vec2 place = relief.field.Extent().min + inGrid * rule.spacing;
        if (random.Value() < rule.region.WeightAt(place, relief.field) && IsFree(rule, place))
            Stand(rule, {place, rule.yaw}, random);
    }
}

void Scatterer::Line(const ScatterRule& rule, const Spline& line, RandomStream& random) {
    // The spacing is stretched or squeezed to fill the line evenly: 10 metres at a spacing of 3
    // take 3 copies, at about 1.67, 5 and 8.33.
    const int count = std::max(1, static_cast<int>(std::round(line.Length() / rule.spacing)));
    const float step = line.Length() / count;
    const std::vector<float> offsets = rule.offsets.empty() ? std::vector{0.f} : std::vector<float>(rule.offsets);
    for (int i = 0; i < count; ++i) {
        const Vec2 ahead = engine::Normalized(line.At((i + 1) * step) - line.At(i * step));
        for (const float offset : offsets) {
            const Vec2 place = line.At((i + .5f) * step) + Vec2(ahead.y, -ahead.x) * offset;
            // All places share one stream, and a skipped one draws less from it than a filled one.
            // Unlike in `Strew`, a change to the region can therefore alter the copies further
            // along.
            if (random.Value() >= rule.region.WeightAt(place, relief.field) || !IsFree(rule, place)) continue;
            // The left side mirrors the right, so that both face the path alike.
            const float heading = engine::YawOf({ahead.x, 0.f, ahead.y}) + (offset < 0.f ? 180.f : 0.f);
            Stand(rule, {place, rule.yaw ? std::optional(heading + *rule.yaw) : std::nullopt}, random);
        }
    }
}

bool Scatterer::IsFree(const ScatterRule& rule, const Vec2& place) const {
    if (!relief.field.Extent().Contains(place)) return false;
    if (rule.afloat) return relief.PoolAt(place);
    // A negative `clear` lifts the checks for paving, pools and trunks, but not the one for the
    // land's edge.
    if (rule.clear < 0.f) return true;
    const float room = rule.clear + rule.trunk;
    if (paint.DistanceToPaving(place) < room) return false;

    const auto [column, row] = SquareOf(place);
    for (int i = 0; i < 9; ++i) {
        // Serves both as the neighbouring square to search and as the direction in which to look
        // for water. The nine squares reach at least `SquareSize` around the place, so a trunk's
        // radius and `room` together must not exceed that.
        const glm::ivec2 aside(i % 3 - 1, i / 3 - 1);
        if (relief.PoolAt(place + engine::Normalized(Vec2(aside)) * room)) return false;
        for (auto [near, end] = trunksBySquare.equal_range({column + aside.x, row + aside.y}); near != end; ++near) {
            if (glm::distance(OnMap(near->second.foot), place) < near->second.radius + room) return false;
        }
    }
    return true;
}

void Scatterer::Stand(const ScatterRule& rule, const Spot& spot, RandomStream& random) {
    const auto& model = rule.models[random.Range(0, static_cast<int>(rule.models.size()))];
    // `value_or` draws its number even when the yaw is given, so fixing a yaw or a scale leaves
    // the later draws as they were.
    const float yaw = spot.yaw.value_or(random.Range(0.f, 360.f));
    const float scale = spot.scale.value_or(random.Range(rule.scale.x, rule.scale.y));
    const engine::Color tint = TintOf(rule, random.Value());

    // A given spot has not been through `IsFree`, so a floating rule may find no pool here and
    // then stands on the ground.
    const Relief::Pool* pool = rule.afloat ? relief.PoolAt(spot.place) : nullptr;
    const engine::HeightField& floor = pool ? pool->surface : relief.field;
    const Vec3 normal = floor.NormalAt(spot.place);
    // An upright trunk on a slope is lowered until its downhill side meets the ground.
    const float overhang = rule.trunk * (1.f - rule.lean) * glm::length(engine::Flat(normal)) / normal.y;
    // With a `lean` of 0, a trunk of radius .5 goes down by .5 on a slope of 45 degrees. With a
    // `lean` of 1 it tilts with the ground and needs no lowering.
    const Vec3 foot(spot.place.x, floor.HeightAt(spot.place) - (rule.sink + overhang) * scale, spot.place.y);
    const engine::Quat tilt =
        engine::FromToRotation(engine::Axis::Up, engine::Lerp(engine::Axis::Up, normal, rule.lean));

    // The yaw is applied before the tilt, so the copy turns about its own axis.
    CopiesOf(model->Path(), rule).push_back({foot, tilt * engine::Euler(0.f, yaw, 0.f), scale, engine::Pack(tint)});
    if (rule.trunk > 0.f) land.ground.trunks.push_back({foot, rule.trunk * scale, rule.trunkHeight * scale});
    if (rule.shade > 0.f) paint.Shade(spot.place, rule.shade * scale);
}

// Rules that draw one model in one way share their draws.
std::vector<engine::LandFile::Copy>& Scatterer::CopiesOf(const std::string& model, const ScatterRule& rule) {
    const auto alike = std::ranges::find_if(land.scatters, [&](const engine::LandFile::Scatter& scatter) {
        return scatter.model == model && scatter.drawDistance == rule.distance && scatter.castsShadows == rule.shadows;
    });
    if (alike != land.scatters.end()) return alike->copies;
    // Adding an entry may move the others, so a returned reference should be used at once, as
    // `Stand` does.
    land.scatters.push_back({model, rule.distance, rule.shadows, {}});
    return land.scatters.back().copies;
}

}  // namespace bake
