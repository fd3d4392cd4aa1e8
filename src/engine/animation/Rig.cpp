/*
 * Ties clip tracks to bone entities once, then builds a pose from any number of clips and writes
 * it to the entities. One index serves `bones`, `rest`, `pose` and `sampled`, so Bind adds to the
 * first two together. ResetPose must follow the last Bind and come before MixIn, because it gives
 * `pose` its size.
 */
#include "engine/animation/Rig.h"

#include "base/Lists.h"

namespace engine {

Rig::BoundClip Rig::Bind(const Model& source, const AnimationClip& clip) {
    BoundClip bound{&source, &clip, {}};
    for (const AnimationClip::Track& track : clip.tracks) {
        Entity* bone = root.Descendant(source.nodes[track.node].name);
        if (!bone) continue;
        // For a bone not met before, this is the size of the list, which is the very index it gets
        // when appended below.
        const std::size_t index = std::ranges::find(bones, bone, &Ref<Entity>::Get) - bones.begin();
        bound.tracks.emplace_back(&track, index);
        if (index < bones.size()) continue;

        const Model::Node* node = model ? base::Find(model->nodes, bone->name, &Model::Node::name) : nullptr;
        bones.emplace_back(bone);
        rest.push_back(node ? node->rest : BonePose{bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()});
    }
    return bound;
}

void Rig::MixIn(const BoundClip& bound, float time, float share) {
    // Bones for which the clip has no track are thus mixed towards their rest pose.
    sampled = rest;
    for (const auto& [track, bone] : bound.tracks) {
        // A clip made for another body moves this one's bones from where they are, so that it keeps its proportions.
        const BonePose& madeFor = bound.source->nodes[track->node].rest;
        sampled[bone] = track->At(time, madeFor);
        // If the track says 1.1 where its own body rests at 1 and this one at 0.8, the bone goes
        // to 0.9.
        sampled[bone].position += rest[bone].position - madeFor.position;
    }
    if (share >= 1.f) return pose.swap(sampled);
    for (std::size_t bone = 0; bone < pose.size(); ++bone) pose[bone] = Mix(pose[bone], sampled[bone], share);
}

void Rig::ApplyPose() const {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        Entity* bone = bones[index];
        if (!bone) continue;
        bone->SetLocalPosition(pose[index].position);
        bone->SetLocalRotation(pose[index].rotation);
        bone->SetLocalScale(pose[index].scale);
    }
}

}  // namespace engine
