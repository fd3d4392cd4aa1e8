/*
 * Runs the life of the one world. The constructor claims a file-wide pointer, each step raises the
 * frame's phases around the scheduler's passes, and the destructor empties the world before it
 * gives the pointer up. Entities are owned by a map from their ids; burying one moves it to a
 * graveyard, which is emptied near the end of a step or with the world, so that a raw pointer held
 * in mid-frame does not dangle at once.
 */
#include "engine/scene/World.h"

#include "base/MainThread.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"

namespace engine {
namespace {

World* current = nullptr;

// A match directly below the parent wins over a deeper one; after that the search goes depth
// first. With `Search::Active` an inactive match does not end the search, but nothing below an
// inactive child is looked at.
Entity* FindBelow(const Entity& parent, std::string_view path, Search search) {
    Entity* found = parent.Child(path);
    if (found && (search == Search::All || found->ActiveInHierarchy())) return found;
    for (const Entity* child : parent.Children()) {
        if (search == Search::Active && !child->ActiveInHierarchy()) continue;
        if (Entity* deeper = FindBelow(*child, path, search)) return deeper;
    }
    return nullptr;
}

}  // namespace

World::World() : sceneRoot(new Entity("")), keptRoot(new Entity("")) {
    if (current) Abort("There is a world already");
    current = this;
    Time::clocks = {};
}

World::~World() {
    // Both lists are tested again after each pass, since entities made while others are destroyed
    // would otherwise be left over.
    while (!SceneRoots().empty() || !KeptRoots().empty()) {
        ClearScene();
        Entity::DestroyTogether(KeptRoots());
    }
    EmptyGraveyard();
    while (!services.empty()) {
        // Taken off the list before it ends, so that a lookup during its destructor cannot find it
        // half destroyed.
        const auto youngest = std::move(services.back());
        services.pop_back();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) Abort("There is no world");
    return *current;
}

void World::Step(double realSeconds) {
    Time::Advance(realSeconds);
    At(FramePhase::Input).Raise();
    base::MainThread::RunPosted();
    At(FramePhase::Loading).Raise();

    scheduler->RunStarts();
    scheduler->RunFrameSteps();
    scheduler->RunRoutines();
    At(FramePhase::Navigation).Raise();
    At(FramePhase::Animation).Raise();

    scheduler->RunStarts();
    scheduler->RunLateSteps();
    At(FramePhase::Particles).Raise();
    At(FramePhase::Audio).Raise();

    // Before the graveyard is emptied, so that what dies here is freed in the same step, and
    // before layout, which then no longer meets it.
    DestroyDoomed();
    EmptyGraveyard();
    At(FramePhase::Layout).Raise();
}

void World::ClearScene() {
    Entity::DestroyTogether(SceneRoots());
}

Entity* World::Find(std::string_view path, Search search) const {
    Entity* inScene = FindBelow(*sceneRoot, path, search);
    return inScene ? inScene : FindBelow(*keptRoot, path, search);
}

void* World::FindService(std::type_index type) const {
    // Comparing the names' addresses spares a text comparison for each service passed over.
    const auto found =
        std::ranges::find(services, type.name(), [](const auto& service) { return service.first.name(); });
    return found == services.end() ? nullptr : found->second.get();
}

Entity& World::Adopt(std::unique_ptr<Entity> entity) {
    const ObjectId id = entity->Id();
    return *(entities[id] = std::move(entity));
}

// Extracting the map's node hands over ownership without destroying the entity. It must still be
// in the map, as an empty node has no `mapped()`.
void World::Bury(Entity& entity) {
    graveyard.push_back(std::move(entities.extract(entity.Id()).mapped()));
}

void World::DestroyDoomed() {
    // A reference whose entity is already gone counts as due, which drops it from the list.
    const auto isDue = [](const DoomedEntity& doomed) { return !doomed.entity || doomed.due <= Time::Now(); };
    while (!doomedComponents.empty() || std::ranges::any_of(doomedEntities, isDue)) {
        // Destroying may doom more. The exchange leaves the member empty, so new entries go to a
        // fresh list, not the one being walked, and the outer loop picks them up.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) component->DestroyNow();
        }
        for (DoomedEntity& doomed : std::exchange(doomedEntities, {})) {
            if (!isDue(doomed)) {
                doomedEntities.push_back(std::move(doomed));
            } else if (doomed.entity) {
                doomed.entity->DestroyNow();
            }
        }
    }
}

void World::EmptyGraveyard() {
    if (graveyard.empty()) return;
    // The scheduler's lists hold raw component pointers, so it has to let go of them before the
    // objects are freed.
    scheduler->ForgetDestroyed();
    // The member is already empty while the objects' destructors run, so anything buried by them
    // waits for the next call.
    std::exchange(graveyard, {}).clear();
}

}  // namespace engine
