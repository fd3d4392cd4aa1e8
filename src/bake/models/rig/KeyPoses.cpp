/*
 * Reads a clip's held pose and keys into one change per bone, and blends them at a given time. The
 * constructor reads and sorts the keys, fills in those that mirror another, and then has
 * `Complete` pad the list at both ends. `At` relies on that padding and on distinct key times: it
 * finds the two keys around a moment, mixes them by the later key's ease and adds the held pose.
 */
#include "bake/models/rig/KeyPoses.h"

#include <charconv>

#include "bake/oven/Refusal.h"
#include "base/Lists.h"

namespace bake {
namespace {

// Reflects left to right: turns about y and z and the move along x change sign, and growth stays.
// Doing it twice gives the change back.
Change Mirrored(const Change& change) {
    return {change[0] * Vec3(1.f, -1.f, -1.f), change[1] * Vec3(-1.f, 1.f, 1.f), change[2]};
}

float Eased(Ease ease, float u) {
    constexpr float Overshoot = 1.7f;
    const float left = 1.f - u;
    switch (ease) {
        case Ease::Linear: return u;
        case Ease::In: return u * u * u;
        case Ease::Out: return 1.f - left * left * left;
        // Runs past the goal and returns: halfway in time it is already at 1.0875.
        case Ease::Back: return 1.f - left * left * ((Overshoot + 1.f) * left - Overshoot);
        case Ease::Smooth:
        // Flow shares the curve that is level at both ends, so that `KeyPoses::At` can add the
        // speed at a key separately.
        case Ease::Flow: return engine::SmoothStep(u);
    }
    return u;
}

float TimeOf(const std::string& text, const SourcePlace& place) {
    float time = -1.f;
    const char* end = text.data() + text.size();
    // The whole text must be a number. A failed parse leaves the -1, and the negated test turns
    // away NaN as well.
    if (std::from_chars(text.data(), end, time).ptr != end || !(time >= 0.f && time <= 1.f))
        Refuse(place, "a key's time is a share of the clip, from 0 to 1");
    return time;
}

}  // namespace

Change ChangeOf(const BoneChange& change, bool mirrored) {
    // Growth is the scale less 1, so that no change is all zeros. Two scales of 1.5 therefore add
    // up to 2, not 2.25.
    const Change plain(change.turn, change.move, change.scale - 1.f);
    return mirrored ? Mirrored(plain) : plain;
}

std::vector<Skeleton::Pick> SelectForClip(const Skeleton& skeleton, const std::string& name, const SourcePlace& place) {
    std::vector<Skeleton::Pick> picks = skeleton.Select(name);
    // A path that holds "/_" marks a shared file. Its unknown names give an empty list, which
    // callers loop over without effect.
    if (picks.empty() && !place.file.contains("/_")) Refuse(place, "there is no bone \"{}\"", name);
    return picks;
}

KeyPoses::KeyPoses(const ClipRecipe& recipe, const Skeleton& skeleton)
    : skeleton(skeleton), held(ReadKey(recipe.pose, 0.f).changes) {
    for (const auto& [text, pose] : recipe.keys) {
        const float time = TimeOf(text, pose.place);
        // Times are compared as numbers, so "0.5" and "0.50" clash. Two equal times would leave
        // `At` a span of zero to divide by.
        if (base::Contains(keys, time, &Key::time)) Refuse(pose.place, "there are two keys at {}", time);
        keys.push_back(ReadKey(pose, time));
    }
    std::ranges::sort(keys, {}, &Key::time);

    // Runs once all keys are read, as the source may be a later one. Keys are filled in the order
    // of their text, so mirroring a key that is itself mirrored works only if that one's text
    // sorts first.
    for (const auto& [text, pose] : recipe.keys) {
        const Value* original = pose.Find("mirror");
        if (!original) continue;
        float time = 0.f;
        OrRefuse(engine::ReadFields(*original, time));
        const Key* source = base::Find(keys, time, &Key::time);
        if (!source) Refuse(original->place, "there is no key at {}", time);
        Changes& changes = base::Find(keys, TimeOf(text, pose.place), &Key::time)->changes;
        for (std::size_t bone = 0; bone < changes.size(); ++bone)
            changes[bone] += Mirrored(source->changes[skeleton.Twin(bone)]);
    }
    Complete(recipe.loop);
}

KeyPoses::Key KeyPoses::ReadKey(const Value& pose, float time) const {
    Key key{time, Changes(skeleton.Bones().size(), Change(0.f))};
    std::map<std::string, Value> entries;
    if (!pose.IsNull()) OrRefuse(engine::ReadFields(pose, entries));
    for (const auto& [name, value] : entries) {
        if (name == "ease") OrRefuse(engine::ReadFields(value, key.ease));
        if (name == "ease" || name == "mirror") continue;
        BoneChange change;
        // A value that is not a map is short for the turn alone. Changes add up, so an entry for
        // both arms and one for the left arm combine.
        OrRefuse(value.As<Value::Map>() ? engine::ReadFields(value, change) : engine::ReadFields(value, change.turn));
        for (const auto& pick : SelectForClip(skeleton, name, value.place))
            key.changes[pick.bone] += ChangeOf(change, pick.mirrored);
    }
    return key;
}

// Afterwards every moment lies between two keys, and each of those has a neighbour on its far side.
void KeyPoses::Complete(bool loop) {
    if (keys.empty() || (!loop && keys.front().time > 0.f)) keys.insert(keys.begin(), ReadKey({}, 0.f));
    // A loop with keys at both 0 and 1 already spans the clip. Without a loop, a missing end gets
    // an empty key, which eases to the held pose.
    const bool closed = keys.front().time == 0.f && keys.back().time == 1.f;
    if (!loop && !closed) keys.push_back(ReadKey({}, 1.f));
    const bool wraps = loop && !closed;

    const std::vector<Key> own = keys;
    const auto count = static_cast<int>(own.size());
    const auto beyond = [&](int index) {
        // Adding two laps keeps the division from rounding negative indices towards zero. Looped
        // keys at .25 and .75 gain copies at -.75, -.25, 1.25 and 1.75.
        const int laps = (index + 2 * count) / count - 2;
        Key key = own[wraps ? index - laps * count : std::clamp(index, 0, count - 1)];
        key.time += static_cast<float>(wraps ? laps : index - std::clamp(index, 0, count - 1));
        return key;
    };
    keys.insert(keys.begin(), {beyond(-2), beyond(-1)});
    keys.insert(keys.end(), {beyond(count), beyond(count + 1)});
}

Changes KeyPoses::At(float time) const {
    const auto to = std::ranges::lower_bound(keys, time, {}, &Key::time), from = to - 1;
    const float span = to->time - from->time, u = (time - from->time) / span, share = Eased(to->ease, u);

    // A flowing key is passed at speed, from the key before it towards the key after.
    const auto drift = [&](auto key, std::size_t bone) {
        if (key->ease != Ease::Flow) return Change(0.f);
        // The speed between the neighbours times this span: 20 degrees over half the clip, with a
        // span of .25, give 10.
        return (key[1].changes[bone] - key[-1].changes[bone]) * (span / (key[1].time - key[-1].time));
    };
    Changes changes = held;
    for (std::size_t bone = 0; bone < changes.size(); ++bone) {
        changes[bone] += from->changes[bone] * (1.f - share) + to->changes[bone] * share;
        // The end terms of a cubic Hermite curve. They vanish at `u` 0 and 1, so the keys' own
        // poses are still met exactly.
        changes[bone] += (drift(from, bone) * (1.f - u) - drift(to, bone) * u) * (u * (1.f - u));
    }
    return changes;
}

}  // namespace bake
