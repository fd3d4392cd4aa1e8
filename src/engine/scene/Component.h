#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Entity;
class Fields;
struct ComponentType;

/// One behaviour of an entity. A constructor only sets fields: the entity is known from `OnCreate` on.
class Component : public Object {
public:
    /// A type with a lower number is created, started and stepped first. A type hides this with its own.
    static constexpr int Order = 0;
    /// For the engine's own types, which game code may rely on as soon as it is created itself.
    static constexpr int EngineOrder = -1000;

    /// Lists the fields that a scene sets, a copy keeps and the driver shows.
    virtual void Describe(Fields&) {}

    /// Once, when the entity is first active; also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame step.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    /// After routines, navigation and animation.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    Entity& Owner() const { return *owner; }
    const ComponentType& Type() const { return *type; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an entity that is active with all its parents.
    bool ActiveAndEnabled() const { return running; }

    /// Runs `routine` to its first wait. It ends when this component is destroyed or its entity hidden, but not when
    /// the component is only disabled. On a hidden entity nothing starts.
    RunningRoutine Run(Routine routine);
    void StopAllRoutines();

    /// At the end of the frame. It may be asked twice.
    void Destroy();
    void DestroyNow();

private:
    friend class Entity;
    friend class Scheduler;

    /// Makes the calls that lead from the state last announced to the present one.
    void Reconcile();
    void AnnounceEnd();

    Entity* owner = nullptr;
    const ComponentType* type = nullptr;
    std::vector<std::shared_ptr<RoutineRun>> routines;
    bool enabled = true, created = false, running = false, started = false, ending = false;
};

}  // namespace engine
