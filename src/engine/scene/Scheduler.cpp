/*
 * Calls components' start and frame steps in type order and advances routines, dropping ended ones
 * after the walk.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/RoutineRun.h"

namespace engine {

void Scheduler::RunStarts() {
    while (!unstarted.empty()) {
        // The list is taken away first because `OnStart` may queue more components; the outer loop
        // starts those in the same call.
        auto due = std::exchange(unstarted, {});
        // Must precede the sort, which follows each `Ref` and would abort on null.
        std::erase(due, nullptr);
        std::ranges::stable_sort(due, {}, [](const Ref<Component>& component) { return component->Type().order; });
        for (const Ref<Component>& component : due) {
            // Checked again, as an earlier `OnStart` may have destroyed or stopped this one.
            if (component && component->running && !std::exchange(component->started, true)) component->OnStart();
        }
    }
}

// The lists are walked by index here and below, because a step may add to them.
void Scheduler::RunSteps(bool ComponentType::* hasStep, void (Component::*step)()) {
    for (const auto& [type, list] : components) {
        if (!(type->*hasStep)) continue;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->running && list[i]->started) (list[i]->*step)();
        }
    }
}

void Scheduler::RunRoutines() {
    for (std::size_t i = 0; i < routines.size(); ++i) routines[i]->ResumeIfDue();
    std::erase_if(routines, [](const auto& routine) { return routine->Ended(); });
}

void Scheduler::ForgetDestroyed() {
    for (auto& [type, list] : components) std::erase_if(list, std::mem_fn(&Component::Destroyed));
}

}  // namespace engine
