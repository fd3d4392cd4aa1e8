/*
 * Keeps a line as a chain of straight segments, with the distance from the start stored for each
 * point. Distance questions go through a grid of squares: the first question in a square measures
 * the whole line from its center and keeps the segments that can matter there, and later ones look
 * only at those. Asking therefore fills a cache even on a const spline, so one spline must not be
 * asked from two threads at once.
 */
#include "bake/terrain/Spline.h"

#include <glm/gtx/spline.hpp>

namespace bake {
namespace {

using engine::Vec2;

constexpr float SegmentLength = 2.f;
constexpr float SquareSize = 6.f;
// Half a square's diagonal, rounded up so that no corner lies outside it.
constexpr float SquareRadius = SquareSize * .7072f;

/// A curve through all the points. Its tangents are cut to each span's length, so short spans do not overshoot.
std::vector<Vec2> Rounded(const std::vector<Vec2>& through, bool closed) {
    const int count = static_cast<int>(through.size());
    // Closed lines wrap around, where `+ count` keeps the index -1 valid; open ones repeat their
    // end points.
    const auto point = [&](int i) { return through[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto heading = [&](int i) {
        return engine::Normalized(engine::Normalized(point(i + 1) - point(i)) +
                                  engine::Normalized(point(i) - point(i - 1)));
    };
    std::vector<Vec2> points;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const float span = glm::distance(point(i), point(i + 1));
        // A span of 11 metres gets 5 steps, and a short one still gets 4 to show its bend.
        const int steps = std::max(4, static_cast<int>(span / SegmentLength));
        for (int step = 0; step < steps; ++step) {
            // The span's own end is left out, because the next span starts with it. An open line
            // has no next one, so its last point is added after the loop.
            points.push_back(glm::hermite(point(i), heading(i) * span, point(i + 1), heading(i + 1) * span,
                                          static_cast<float>(step) / steps));
        }
    }
    if (!closed) points.push_back(through.back());
    return points;
}

}  // namespace

Spline::Spline(const std::vector<Vec2>& through, bool closed, bool sharp)
    : points(sharp ? through : Rounded(through, closed)), lengths{0.f}, closed(closed) {
    // Repeating the first point makes the closing segment an ordinary one and counts it in
    // `Length`.
    if (closed) points.push_back(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        lengths.push_back(lengths.back() + glm::distance(points[i - 1], points[i]));
}

Vec2 Spline::At(float along) const {
    // The search leaves out both ends, so `next` always has a point before it. For lengths 0, 2
    // and 5, an `along` of 3 lies a third of the way from the second point to the third.
    const auto next = std::upper_bound(lengths.begin() + 1, lengths.end() - 1, along) - lengths.begin();
    return engine::Lerp(points[next - 1], points[next], engine::InverseLerp(lengths[next - 1], lengths[next], along));
}

Spline::Nearest Spline::NearestTo(const Vec2& spot, float reach) const {
    const Vec2 place = glm::floor(spot / SquareSize);
    const auto [known, isNew] =
        squares.try_emplace(static_cast<std::int64_t>(place.x) * 65536 + static_cast<std::int64_t>(place.y));
    if (isNew) known->second = Survey((place + .5f) * SquareSize);
    const Square& square = known->second;
    // No spot in the square is nearer to the line than this. With the center 20 metres away it is
    // about 15.8, so for a reach of 5 the center's answer will do.
    const float clearance = std::abs(square.fromCenter.distance) - SquareRadius;
    if (clearance > reach) return square.fromCenter;

    // There is always a first segment, since the one nearest to the center passes its own test in
    // `Survey`.
    Nearest nearest = NearestOn(square.segments.front(), spot);
    for (const int segment : square.segments) {
        if (const Nearest other = NearestOn(segment, spot); other.distance < nearest.distance) nearest = other;
    }
    // A line that stays clear of the square leaves all of it on the center's side; only otherwise
    // must the spot itself be tested.
    if (clearance > 0.f ? square.fromCenter.distance < 0.f : Encloses(spot)) nearest.distance *= -1.f;
    return nearest;
}

Spline::Square Spline::Survey(const Vec2& center) const {
    std::vector<Nearest> all;
    for (int segment = 0; segment + 1 < std::ssize(points); ++segment) all.push_back(NearestOn(segment, center));
    Square square{std::ranges::min(all, {}, &Nearest::distance), {}};
    for (int segment = 0; segment < std::ssize(all); ++segment) {
        // A spot is at most one radius from the center, so its nearest segment can be two radii
        // further from the center than the center's own. The sign is set after this loop, because
        // the test needs the plain distance.
        if (all[segment].distance <= square.fromCenter.distance + 2.f * SquareRadius)
            square.segments.push_back(segment);
    }
    if (Encloses(center)) square.fromCenter.distance *= -1.f;
    return square;
}

Spline::Nearest Spline::NearestOn(int segment, const Vec2& spot) const {
    const Vec2 start = points[segment], span = points[segment + 1] - start;
    // The lower limit covers two equal points, which would otherwise divide 0 by 0.
    const float share = engine::Clamp01(glm::dot(spot - start, span) / std::max(glm::dot(span, span), 1e-6f));
    return {glm::distance(start + span * share, spot), std::lerp(lengths[segment], lengths[segment + 1], share)};
}

bool Spline::Encloses(const Vec2& spot) const {
    bool inside = false;
    for (std::size_t i = 1; closed && i < points.size(); ++i) {
        const Vec2 &a = points[i - 1], &b = points[i];
        // Counts the edges crossed on the way towards larger x, and an odd count means inside.
        // Level edges fail the first test, so the division never meets a 0.
        if ((a.y > spot.y) != (b.y > spot.y) && spot.x < std::lerp(a.x, b.x, (spot.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

}  // namespace bake
