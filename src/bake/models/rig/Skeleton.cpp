/*
 * Builds a model's bones from their declarations, answers which bones a name means, and shares a
 * skin point's weight among a chain of bones. Names carry the sides: a right bone declared alone
 * creates its left twin, and a name without a side selects both. Bones are stored parents first
 * with positions in the model's space. Both weighting methods walk a chain from its start, and
 * hand on at each joint what the bone before did not keep.
 */
#include "bake/models/rig/Skeleton.h"

#include "bake/oven/Refusal.h"
#include "base/Lists.h"

namespace bake {
namespace {

constexpr std::size_t MostBones = 256;
/// Skin bends over this share of the shorter bone on either side of a joint.
constexpr float JointSoftness = .45f;
/// Hanging cloth goes over to the next bone between this many metres above its joint and this many below.
constexpr float DrapeAbove = .09f, DrapeBelow = .11f;

enum class Side { None, Right, Left };

/// A bone's name, which says its side as "RightArm", "Arm.R" or "armR1" do.
struct SidedName {
    Side side = Side::None;
    // The name on the other side, and the name with its side cut out. Both equal the name itself
    // if it has no side.
    std::string twin, sideless;

    explicit SidedName(const std::string& name) : twin(name), sideless(name) {
        const auto found = [&](Side which, std::size_t at, std::size_t length, std::string_view other) {
            side = which;
            twin.replace(at, length, other);
            // A dot before the side goes with it: "Arm.R" becomes "Arm", while "armR1" becomes
            // "arm1".
            const bool dotted = at > 0 && name[at - 1] == '.';
            sideless.erase(at - dotted, length + dotted);
        };
        const std::size_t last = name.find_last_not_of("0123456789");
        // A capital before the last letter means an abbreviation rather than a side, so "HR" has
        // none. Trailing digits are passed over, as links of a chain end in them.
        const bool lettered =
            last != name.npos && last > 0 && !std::isupper(static_cast<unsigned char>(name[last - 1]));
        if (name.contains("Right")) {
            found(Side::Right, name.find("Right"), 5, "Left");
        } else if (name.contains("Left")) {
            found(Side::Left, name.find("Left"), 4, "Right");
        } else if (lettered && (name[last] == 'R' || name[last] == 'L')) {
            found(name[last] == 'R' ? Side::Right : Side::Left, last, 1, name[last] == 'R' ? "L" : "R");
        }
    }
};

}  // namespace

Skeleton::Skeleton(const Value& declarations, float scale) {
    if (declarations.IsNull()) return;
    if (!declarations.As<Value::Map>()) Refuse(declarations.place, "bones are a map from names to places");
    for (const auto& [name, declaration] : *declarations.As<Value::Map>()) {
        Declare(name, declaration, Vec3(scale));
        const SidedName sided(name);
        // Only a right bone is copied, with x negated, and only if its twin is not declared. The
        // twin follows at once, so later left bones can find it as their parent.
        if (sided.side == Side::Right && !declarations.Find(sided.twin))
            Declare(sided.twin, declaration, {-scale, scale, scale});
    }
    if (bones.size() > MostBones) Refuse(declarations.place, "a model has at most {} bones", MostBones);
}

void Skeleton::Declare(const std::string& name, const Value& declaration, const Vec3& scale) {
    Value places = declaration;
    auto* list = std::get_if<Value::List>(&places.data);
    if (!list || list->size() < 2) Refuse(declaration.place, "expected [Parent, x, y, z] or [Parent, [x, y, z], ...]");

    std::optional<std::size_t> parent;
    if (const auto* parentName = list->front().As<std::string>()) {
        // A negative x scale marks the mirrored copy, which hangs from its parent's twin. A parent
        // in the middle, such as "Spine", is its own twin by name.
        parent = Find(scale.x < 0.f ? SidedName(*parentName).twin : *parentName);
        if (!parent) Refuse(declaration.place, "there is no bone \"{}\" before this one", *parentName);
        // Works on the copy in `places`, so that only coordinates are left to read and
        // `declaration` stays whole for the twin.
        list->erase(list->begin());
    } else if (!bones.empty()) {
        Refuse(declaration.place, "every bone but the first needs a parent");
    }

    const bool isChain = list->front().As<Value::List>() != nullptr;
    OneOrMore<Vec3> joints;
    OrRefuse(engine::ReadFields(places, joints));
    for (std::size_t link = 0; link < joints.size(); ++link) {
        // Links are numbered from 1, even in a chain of one. A child of the chain must name the
        // link, such as "Tail2", since `Find` knows only full names.
        const std::string own = isChain ? fmt::format("{}{}", name, link + 1) : name;
        if (Find(own)) Refuse(declaration.place, "there are two bones \"{}\"", own);
        bones.push_back({own, name, parent, joints[link] * scale});
        // The next link hangs from this one, and a parent's index is therefore lower than its
        // child's.
        parent = bones.size() - 1;
    }
}

std::optional<std::size_t> Skeleton::Find(std::string_view name) const {
    const Bone* found = base::Find(bones, name, &Bone::name);
    return found ? std::optional<std::size_t>(found - bones.data()) : std::nullopt;
}

Vec3 Skeleton::Offset(std::size_t bone) const {
    const auto parent = bones[bone].parent;
    return bones[bone].position - (parent ? bones[*parent].position : Vec3(0.f));
}

std::size_t Skeleton::Twin(std::size_t bone) const {
    // A bone without a twin stands for itself, so mirroring a pose reflects a middle bone in
    // place.
    return Find(SidedName(bones[bone].name).twin).value_or(bone);
}

std::vector<Skeleton::Pick> Skeleton::Select(std::string_view name) const {
    std::vector<Pick> picks;
    int link = 0;
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Bone& bone = bones[index];
        // Counts from 0 along a chain and starts again where the chain's name changes. This relies
        // on `Declare` adding the links one after another.
        link = index > 0 && bones[index - 1].chain == bone.chain ? link + 1 : 0;
        const SidedName own(bone.name);
        if (name == bone.name || name == bone.chain) {
            // A full name is taken as written, even on the left. "Arm" reaches the branch below
            // and picks "RightArm" plainly and "LeftArm" mirrored.
            picks.push_back({index, false, link});
        } else if (name == own.sideless || name == SidedName(bone.chain).sideless) {
            picks.push_back({index, own.side == Side::Left, link});
        }
    }
    return picks;
}

// Measures how far along the chain the point's nearest spot lies, then splits the weight at the
// joints by that distance. The shares add up to `weight`. The chain must not be empty.
void Skeleton::AddWeights(std::span<const std::size_t> chain, const Vec3& point, float weight,
                          std::span<float> weightOfBone) const {
    const std::size_t last = chain.size() - 1;
    const auto joint = [&](std::size_t link) { return bones[chain[link]].position; };
    // The last bone is taken to run on as the one before it does.
    const auto span = [&](std::size_t link) {
        return link < last ? joint(link + 1) - joint(link) : joint(last) - joint(last - 1);
    };

    float nearest = std::numeric_limits<float>::max(), along = 0.f, start = 0.f;
    // A single bone skips the search, as it has no earlier span to run on from, and takes all the
    // weight below. `start` grows by the span just visited before the next one is looked at.
    for (std::size_t link = 0; last > 0 && link <= last; start += glm::length(span(link++))) {
        const Vec3 heading = engine::Normalized(span(link));
        const float ahead = std::clamp(glm::dot(point - joint(link), heading), 0.f, glm::length(span(link)));
        const float distance = glm::distance(point, joint(link) + heading * ahead);
        if (distance < nearest) std::tie(nearest, along) = std::pair(distance, start + ahead);
    }

    for (std::size_t link = 0; link < last; ++link) {
        // From here `along` is the distance past the next joint, negative before it.
        along -= glm::length(span(link));
        // Bones of .4 and .3 blend over .135 on either side of their joint, where each gets half.
        // A softness under one half keeps the blends at a bone's two ends apart.
        const float reach = JointSoftness * std::min(glm::length(span(link)), glm::length(span(link + 1)));
        const float beyond = engine::SmoothStep(engine::InverseLerp(-reach, reach, along));
        weightOfBone[chain[link]] += weight * (1.f - beyond);
        weight *= beyond;
    }
    weightOfBone[chain[last]] += weight;
}

// Splits by height instead of distance, and across the width between a bone and its twin, so cloth
// between two legs follows both. The chain is expected to run downwards.
void Skeleton::AddDrapedWeights(std::span<const std::size_t> chain, const Vec3& point, float width, float weight,
                                std::span<float> weightOfBone) const {
    const auto ramp = [](float from, float to, float at) {
        return engine::SmoothStep(engine::InverseLerp(from, to, at));
    };
    for (std::size_t link = 0; link < chain.size(); ++link) {
        float beyond = 0.f;
        if (link + 1 < chain.size()) {
            const float joint = bones[chain[link + 1]].position.y;
            // The ramp runs downwards: for a joint at a height of 1, the next bone has nothing at
            // 1.09, half at .99 and all that is left at .89.
            beyond = ramp(joint + DrapeAbove, joint - DrapeBelow, point.y);
        }
        const float side = std::copysign(1.f, bones[chain[link]].position.x);
        // On the bone's own edge it takes everything, in the middle half, and on the far edge
        // nothing. A bone that is its own twin gets both parts back, so no weight is lost.
        const float own = ramp(-width / 2.f, width / 2.f, point.x * side);
        weightOfBone[chain[link]] += weight * (1.f - beyond) * own;
        weightOfBone[Twin(chain[link])] += weight * (1.f - beyond) * (1.f - own);
        weight *= beyond;
    }
}

}  // namespace bake
