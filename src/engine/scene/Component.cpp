/*
 * Leads a component through its lifecycle calls. `SetEnabled` and `AnnounceEnd` change a flag and
 * leave the calls to `Reconcile`, which compares what was last announced with what holds now, and
 * also stops the routines of a hidden component.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Entity.h"
#include "engine/scene/RoutineRun.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    owner->NoteChange();
    if (created) Reconcile();
}

RunningRoutine Component::Run(Routine routine) {
    if (ending || !owner->ActiveInHierarchy()) return {};
    std::erase_if(routines, [](const auto& run) { return run->Ended(); });
    const auto run = routines.emplace_back(std::make_shared<RoutineRun>(std::move(routine)));
    World::Current().scheduler->Add(run);
    run->Resume();
    return RunningRoutine(run);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so a routine's end cannot disturb the loop by changing it.
    for (const auto& run : std::exchange(routines, {})) run->Stop();
}

void Component::Destroy() {
    World::Current().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    if (ending) return;
    AnnounceEnd();
    ReleaseRefs();
    owner->Remove(*this);
}

void Component::Reconcile() {
    if (!created && !ending && owner->ActiveInHierarchy()) {
        created = true;
        OnCreate();
    }
    const bool shown = !ending && owner->ActiveInHierarchy();
    if (!shown) StopAllRoutines();
    if (running == (shown && enabled)) return;

    // Flipped before the calls, so that a `SetEnabled` made inside them starts from the new state.
    running = !running;
    if (!running) return OnDisable();
    if (!started) World::Current().scheduler->StartSoon(*this);
    OnEnable();
}

void Component::AnnounceEnd() {
    if (std::exchange(ending, true)) return;
    // With `ending` set this can only disable, so `OnDisable` precedes `OnDestroy`.
    Reconcile();
    if (created) OnDestroy();
}

}  // namespace engine
