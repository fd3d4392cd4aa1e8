#pragma once

#include <map>
#include <vector>

#include "engine/scene/ComponentType.h"

namespace engine {

/// Knows every component and routine of the world, and calls them in their order.
class Scheduler {
public:
    struct TypeOrder {
        bool operator()(const ComponentType* a, const ComponentType* b) const {
            return std::tie(a->order, a->name, a) < std::tie(b->order, b->name, b);
        }
    };
    /// Oldest first. Destroyed components stay listed until the frame ends.
    using ComponentsByType = std::map<const ComponentType*, std::vector<Component*>, TypeOrder>;

    const ComponentsByType& Components() const { return components; }

    void Add(Component& component) { components[&component.Type()].push_back(&component); }
    void Add(std::shared_ptr<RoutineRun> routine) { routines.push_back(std::move(routine)); }
    void StartSoon(Component& component) { unstarted.emplace_back(component); }

    void RunStarts();
    void RunFrameSteps() { RunSteps(&ComponentType::hasFrameStep, &Component::OnFrame); }
    void RunLateSteps() { RunSteps(&ComponentType::hasLateStep, &Component::OnLateFrame); }
    void RunRoutines();
    void ForgetDestroyed();

private:
    void RunSteps(bool ComponentType::* hasStep, void (Component::*step)());

    ComponentsByType components;
    std::vector<Ref<Component>> unstarted;
    std::vector<std::shared_ptr<RoutineRun>> routines;
};

}  // namespace engine
