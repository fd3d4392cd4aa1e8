/*
 * Turns an owner's transforms into timed samples and plays them back elsewhere a moment late.
 * `NextToSend` takes poses at a steady pace, `Receive` queues them in the order of the owner's
 * clock, and `Play` blends the two around the moment shown. `transit` estimates the difference
 * between the two clocks from the arrivals; `lag` follows it slowly and is what playback uses.
 */
#include "engine/replication/Motion.h"

#include "engine/platform/Time.h"
#include "engine/scene/Entity.h"

namespace engine {
namespace {

constexpr std::uint32_t IntervalMilliseconds = 66;
/// Two samples and a little, so that the next one is there before it is needed.
constexpr double PlaybackDelay = .15;
constexpr double TransitDrift = .05;
constexpr double MostSpeedChange = .05;
constexpr double LongestEasedGap = .5;
constexpr std::size_t MostSamples = 32;
constexpr float RotationUnit = 32767.f;

double SecondsOf(const MotionSample& sample) {
    return sample.milliseconds / 1000.;
}

NetPose PoseOf(const NetTransform& transform) {
    const auto fraction = [](float value) { return static_cast<std::int16_t>(std::lround(value * RotationUnit)); };
    const Quat q = glm::normalize(transform.Owner().Rotation());
    return {transform.Owner().Position(), fraction(q.x), fraction(q.y), fraction(q.z), fraction(q.w),
            transform.Teleports()};
}

Quat RotationOf(const NetPose& pose) {
    return glm::normalize(Quat(pose.w, pose.x, pose.y, pose.z));
}

}  // namespace

// Poses travel without names and are matched by their place in this list, so both devices must
// find the same transforms in the same order.
Motion::Motion(const Entity& root) {
    for (NetTransform* transform : root.GetAllInChildren<NetTransform>(Search::All)) transforms.emplace_back(transform);
}

MotionSample Motion::Sample() const {
    MotionSample sample{.milliseconds = static_cast<std::uint32_t>(std::llround(Time::Real() * 1000))};
    // A lost transform still fills its place, or the poses after it would shift.
    for (const auto& transform : transforms) sample.poses.push_back(transform ? PoseOf(*transform) : NetPose{});
    return sample;
}

std::optional<MotionSample> Motion::NextToSend() {
    if (Time::Real() < nextSendAt) return std::nullopt;
    nextSendAt = Time::Real() + IntervalMilliseconds / 1000.;
    MotionSample sample = Sample();
    sample.resting = sample.poses == sent.poses;
    // One resting sample goes out when movement stops, then none until a pose differs.
    if (sample.resting && sent.resting) return std::nullopt;
    return sent = sample;
}

void Motion::Receive(std::string_view bytes) {
    auto sample = net::Unpack<MotionSample>(bytes);
    if (!sample || sample->poses.size() != transforms.size()) return;
    if (!samples.empty() && sample->milliseconds < samples.back().milliseconds) samples.clear();

    const double took = Time::Real() - SecondsOf(*sample);
    const bool afresh = samples.empty() || took < transit || took > transit + LongestEasedGap;
    // A quicker arrival counts at once, a slower one by a twentieth: 2.00 and then 2.04 give
    // 2.002.
    transit = afresh ? took : std::lerp(transit, took, TransitDrift);
    if (samples.empty()) lag = transit;

    // After a rest the move began one interval ago, not when the rest did.
    if (!samples.empty() && samples.back().resting &&
        sample->milliseconds - samples.back().milliseconds > IntervalMilliseconds) {
        // A rest at 1000 ms and a move at 5000 put the old poses at 4934 too, so the glide takes
        // 66 ms and not four seconds.
        samples.push_back({sample->milliseconds - IntervalMilliseconds, false, samples.back().poses});
    }
    samples.push_back(std::move(*sample));
    while (samples.size() > MostSamples) samples.pop_front();
}

void Motion::Play() {
    if (samples.empty()) return;
    const double gap = transit - lag, most = Time::RealDelta() * MostSpeedChange;
    // A 20 ms frame shifts `lag` by at most 1 ms, unless the gap exceeds half a second.
    lag += std::abs(gap) > LongestEasedGap ? gap : std::clamp(gap, -most, most);

    const double shown = Time::Real() - lag - PlaybackDelay;
    while (samples.size() > 1 && SecondsOf(samples[1]) <= shown) samples.pop_front();
    const MotionSample& from = samples.front();
    if (samples.size() == 1 || shown <= SecondsOf(from)) return Show(from, from, 0.f);
    // The loop left `samples[1]` later than `shown`, so the divisor is above zero. Samples at
    // 1.000 and 1.066 with 1.033 shown give .5.
    Show(from, samples[1], static_cast<float>((shown - SecondsOf(from)) / (SecondsOf(samples[1]) - SecondsOf(from))));
}

void Motion::Show(const MotionSample& from, const MotionSample& to, float share) const {
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        if (!transforms[i]) continue;
        const NetPose &a = from.poses[i], &b = to.poses[i];
        // Across a teleport the old pose holds until the newer sample comes to the front.
        const float u = a.teleports == b.teleports ? share : 0.f;
        transforms[i]->Owner().SetPosition(a.position + (b.position - a.position) * u);
        transforms[i]->Owner().SetRotation(Slerp(RotationOf(a), RotationOf(b), u));
    }
}

}  // namespace engine
