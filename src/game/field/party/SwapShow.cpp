/*
 * Plays a swap in two parts of a quarter second each, Shrink for the partner that leaves and then
 * Grow for the one that comes. Both put things back through destructors, so a routine that is
 * stopped cleans up just as one that finishes.
 */
#include "game/field/party/SwapShow.h"

#include "base/AtExit.h"
#include "game/field/movement/CompanionFollower.h"

namespace game {
namespace {

constexpr float HalfSeconds = .25f;
constexpr float MarkSwell = 1.5f;

/// Remembers an entity's local pose, and puts it back when it ends.
class RestPose {
public:
    explicit RestPose(Entity& entity) : scale(entity.LocalScale()), position(entity.LocalPosition()), entity(entity) {}
    RestPose(const RestPose&) = delete;
    ~RestPose() {
        entity->SetLocalScale(scale);
        entity->SetLocalPosition(position);
    }

    // Scales from the remembered size, not the current one, so calls in successive frames do not
    // multiply up.
    void ScaleBy(float factor) const { entity->SetLocalScale(scale * factor); }

private:
    Vec3 scale, position;
    Ref<Entity> entity;
};

Routine Shrink(Ref<FieldMember> member, Ref<Entity> bondMark) {
    // Locals end in reverse order, so being declared first hides the body last, after both poses
    // are back.
    const base::AtExit hide([member] { member->Owner().SetActive(false); });
    const RestPose visual(member->Visual()), mark(*bondMark);
    const Vec3 start = member->Visual().Position();
    co_await Over(HalfSeconds, [&](float t) {
        // The mark's position is read anew each step, so the body still meets it if it moves. The
        // square starts slowly: at t = .5 a quarter of the way is done and the scale is .75.
        member->Visual().SetPosition(Lerp(start, bondMark->Position(), t * t));
        visual.ScaleBy(1.f - t * t);
        mark.ScaleBy(1.f + MarkSwell * t);
    });
}

Routine Grow(Ref<FieldMember> member, Ref<Entity> bondMark) {
    member->Owner().SetActive(true);
    member->Owner().Get<CompanionFollower>()->AppearBesideLeader();
    const RestPose visual(member->Visual()), mark(*bondMark);
    co_await Over(HalfSeconds, [&](float t) {
        visual.ScaleBy(engine::EaseOutBack(1.f - (1.f - t) * (1.f - t)));
        // Starts at 2.5, the size at which Shrink left the mark, and settles at 1.
        mark.ScaleBy(1.f + MarkSwell * (1.f - t));
    });
}

}  // namespace

Routine SwapShow(Ref<FieldMember> outgoing, Ref<FieldMember> incoming, Ref<Entity> bondMark) {
    if (outgoing && outgoing->Owner().ActiveSelf()) co_await Shrink(outgoing, bondMark);
    if (incoming) co_await Grow(incoming, bondMark);
}

}  // namespace game
