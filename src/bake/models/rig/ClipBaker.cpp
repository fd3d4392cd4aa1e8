/*
 * Turns a clip's recipe into sampled keyframe channels. `BakeClip` asks a `Poser` for the whole
 * skeleton's pose at evenly spaced shares of the clip, and `Channel` then reduces one bone's
 * values to a track. Within a pose the order matters: eased keys come first, then waves and steps
 * are added as changes, then those become local transforms, and last the legs are solved so that
 * their feet land on targets in the model's space.
 */
#include "bake/models/rig/ClipBaker.h"

#include "bake/models/rig/KeyPoses.h"
#include "bake/oven/Refusal.h"

namespace bake {
namespace {

using engine::BonePose;
using engine::FromToRotation;
using engine::Normalized;
using Pose = std::vector<BonePose>;

constexpr float FramesPerSecond = 30.f;
constexpr int FewestFrames = 32;
/// A leg gets this much longer before its foot leaves the ground.
constexpr float LongestStretch = 1.3f;

/// Puts the end of a two-bone leg at `target`, in the space of the leg's parent. The knee bends the way it does at
/// rest, or forwards.
void Reach(BonePose& upper, BonePose& lower, BonePose& foot, const Vec3& target) {
    const Vec3 way = target - upper.position, heading = Normalized(way);
    // The leg stays at its own length while the target is within reach and grows by at most
    // `LongestStretch`. Both offsets grow alike, so the knee keeps its proportions.
    const float stretch =
        std::clamp(glm::length(way) / (glm::length(lower.position) + glm::length(foot.position)), 1.f, LongestStretch);
    lower.position *= stretch;
    foot.position *= stretch;

    const Vec3 thigh = lower.position, shin = foot.position, restHeading = Normalized(thigh + shin);
    // The part of the thigh that leaves the straight line from hip to ankle. Under 2% of the
    // thigh's length it gives no dependable direction, so forwards is used instead.
    const Vec3 restBend = thigh - restHeading * glm::dot(thigh, restHeading);
    const Quat swing = FromToRotation(restHeading, heading);
    const Vec3 bend =
        swing * (glm::length(restBend) > .02f * glm::length(thigh) ? Normalized(restBend) : engine::Axis::Forward);

    const float distance = std::max(glm::length(way), 1e-4f), thighLength = glm::length(thigh);
    // The law of cosines gives the knee's distance along the heading. With both bones .5 long and
    // the target .8 away it is .4, and the knee stands out by .3. The clamp keeps the square root
    // real when the target is too far or too near.
    const float ahead =
        std::clamp((glm::dot(thigh, thigh) - glm::dot(shin, shin) + distance * distance) / (2.f * distance),
                   -thighLength, thighLength);
    const Vec3 knee = heading * ahead + bend * std::sqrt(thighLength * thighLength - ahead * ahead);
    // `swing` carries the rest bend's plane along, and the second turn only opens the thigh to the
    // knee. The lower bone's rotation is then found within the turned upper bone, so the upper one
    // must be set first.
    upper.rotation = FromToRotation(swing * thigh, knee) * swing;
    lower.rotation = FromToRotation(shin, glm::inverse(upper.rotation) * (way - knee));
}

/// Where a gait has a foot at a share of its step, which begins as it touches down.
Change Stepping(const GaitRecipe& gait, float step) {
    // On the ground the foot slides back evenly, from half a stride ahead to half a stride behind.
    // The swing below starts and ends at those same places, so the path has no jump.
    if (step < gait.contact) return ChangeOf({.move = {0.f, 0.f, gait.stride * (.5f - step / gait.contact)}}, false);
    const float swing = (step - gait.contact) / (1.f - gait.contact), arch = std::sin(engine::Pi * swing);
    // The factor changes sign at about .73 of the swing: the foot tips one way after it leaves the
    // ground and the other way before it lands, and is level at both ends.
    return ChangeOf({.turn = {gait.roll * arch * (1.6f - 2.2f * swing), 0.f, 0.f},
                     .move = {0.f, gait.lift * arch, gait.stride * (engine::SmoothStep(swing) - .5f)}},
                    false);
}

class Poser {
public:
    Poser(const Located<ClipRecipe>& recipe, const Skeleton& skeleton, float hipHeight)
        : recipe(recipe), skeleton(skeleton), hipHeight(hipHeight), keys(recipe, skeleton) {
        for (const std::string& name : recipe.plant) AddFeet(name, std::nullopt, recipe.place);
        if (!recipe.gait) return;
        // Gait feet are added after planted ones, so a foot named in both steps instead of
        // standing still.
        for (const auto& [name, phase] : recipe.gait->feet) AddFeet(name, phase, recipe.gait->place);
    }

    Pose At(float time) const {
        Changes changes = keys.At(time);
        for (const auto& wave : recipe.waves) AddWave(wave, time, changes);
        for (const auto& [foot, phase] : feet) {
            // The step is added to what keys and waves already give the foot, so those still shift
            // or turn a walking foot.
            if (phase) changes[foot] += Stepping(*recipe.gait, engine::Repeat(time - *phase, 1.f));
        }
        Pose pose;
        // `pose.size()` is the index of the bone about to be added. Growth is stored as a
        // difference from 1, hence the `+ 1.f`.
        for (const Change& change : changes)
            pose.push_back(
                {skeleton.Offset(pose.size()) + change[1] * hipHeight, engine::Euler(change[0]), change[2] + 1.f});
        // Needs the finished pose, since it reads the bones above the leg. It replaces the turns
        // that keys and waves gave the two leg bones.
        for (const auto& [foot, phase] : feet) Plant(foot, changes[foot], pose);
        return pose;
    }

private:
    std::optional<std::size_t> ParentOf(std::optional<std::size_t> bone) const {
        return bone ? skeleton.Bones()[*bone].parent : std::nullopt;
    }

    void AddFeet(const std::string& name, std::optional<float> phase, const SourcePlace& place) {
        for (const auto& pick : SelectForClip(skeleton, name, place)) {
            // `Plant` dereferences the two leg bones without a check, so a foot that lacks them
            // has to be refused here.
            if (!ParentOf(ParentOf(ParentOf(pick.bone))))
                Refuse(place, "\"{}\" needs a leg of two bones, on a third", name);
            feet[pick.bone] = phase && pick.mirrored ? *phase + recipe.gait->left : phase;
        }
    }

    void AddWave(const Located<WaveRecipe>& wave, float time, Changes& changes) const {
        for (const auto& [bone, mirrored, link] : SelectForClip(skeleton, wave.bone, wave.place)) {
            const float cycle = time * wave.cycles - wave.phase - wave.lag * link - (mirrored ? wave.left : 0.f);
            // A bounce is one hump a cycle, and a plain wave swings to both sides. Either repeats
            // after a whole cycle.
            const float swing = wave.bounce ? std::abs(std::sin(engine::Pi * cycle)) : std::sin(engine::Tau * cycle);
            changes[bone] += ChangeOf(wave.change, mirrored) * swing;
        }
    }

    /// A planted foot's own change counts in the model's space.
    void Plant(std::size_t foot, const Change& change, Pose& pose) const {
        const std::size_t lower = *ParentOf(foot), upper = *ParentOf(lower);
        Mat4 toModel(1.f);
        Quat turned = engine::NoRotation;
        for (auto above = ParentOf(upper); above; above = ParentOf(above)) {
            toModel = pose[*above].Matrix() * toModel;
            // Turns are gathered apart from the matrices, which hold scale too, so that the foot's
            // rotation can be undone cleanly below.
            turned = pose[*above].rotation * turned;
        }
        const Vec3 target = skeleton.Bones()[foot].position + change[1] * hipHeight;
        // The foot's move is already part of `target`. Left in its offset it would also lengthen
        // the shin that `Reach` measures.
        pose[foot].position = skeleton.Offset(foot);
        Reach(pose[upper], pose[lower], pose[foot], engine::TransformPoint(glm::inverse(toModel), target));
        pose[foot].rotation =
            glm::inverse(turned * pose[upper].rotation * pose[lower].rotation) * engine::Euler(change[0]);
    }

    const ClipRecipe& recipe;
    const Skeleton& skeleton;
    float hipHeight;
    KeyPoses keys;
    /// With the phase of those that step.
    std::map<std::size_t, std::optional<float>> feet;
};

/// Empty when the bone stays at rest.
template <class T>
engine::Keyframes<T> Channel(const std::vector<Pose>& frames, float seconds, std::size_t bone, T BonePose::* member,
                             const T& rest) {
    engine::Keyframes<T> keys;
    for (const Pose& frame : frames) {
        keys.times.push_back(seconds * static_cast<float>(keys.times.size()) / static_cast<float>(frames.size() - 1));
        keys.values.push_back(frame[bone].*member);
    }
    // A channel that never changes needs one key, or none if it equals rest exactly. An untouched
    // bone's position does, as `At` builds it from the same `Offset`.
    if (std::ranges::any_of(keys.values, [&](const T& value) { return value != keys.values.front(); })) return keys;
    return keys.values.front() == rest ? engine::Keyframes<T>{}
                                       : engine::Keyframes<T>{{seconds}, {keys.values.front()}};
}

}  // namespace

engine::AnimationClip BakeClip(const std::string& name, const Located<ClipRecipe>& recipe, const Skeleton& skeleton,
                               float hipHeight) {
    const Poser poser(recipe, skeleton, hipHeight);
    // Half a second would give 15 steps and is raised to 32, while two seconds give 60. Both ends
    // are sampled, so there is one pose more than steps.
    const int last = std::max(FewestFrames, static_cast<int>(std::ceil(recipe.seconds * FramesPerSecond)));
    std::vector<Pose> frames;
    for (int frame = 0; frame <= last; ++frame) frames.push_back(poser.At(static_cast<float>(frame) / last));

    engine::AnimationClip clip{.name = name, .seconds = recipe.seconds};
    // A foot covers `stride` during its `contact` share only, so a whole play covers more ground:
    // .8 at a contact of .5 makes 1.6 hip heights.
    if (recipe.gait) clip.stride = recipe.gait->stride * hipHeight / recipe.gait->contact;
    for (std::size_t bone = 0; bone < skeleton.Bones().size(); ++bone) {
        engine::AnimationClip::Track track{
            bone, Channel(frames, recipe.seconds, bone, &BonePose::position, skeleton.Offset(bone)),
            Channel(frames, recipe.seconds, bone, &BonePose::rotation, engine::NoRotation),
            Channel(frames, recipe.seconds, bone, &BonePose::scale, Vec3(1.f))};
        if (!track.positions.times.empty() || !track.rotations.times.empty() || !track.scales.times.empty())
            clip.tracks.push_back(std::move(track));
    }
    return clip;
}

}  // namespace bake
