/*
 * Builds, rearranges and tears down the tree of entities that the current `World` owns. A change
 * of activity runs in two phases: `UpdateActivity` settles flags down the tree and gathers the
 * affected components, then `Reconcile` is called on them in type order. Moves go through
 * `MoveUnder`, which keeps the entity tree and the transform tree in step. Destruction is either
 * queued with a due time or goes straight to `DestroyTogether`. `children` holds plain pointers,
 * so unlinking an entity frees nothing.
 */
#include "engine/scene/Entity.h"

#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void SortByOrder(std::vector<Component*>& components) {
    // Stable, so components of equal order stay as they were gathered: parents before children.
    std::ranges::stable_sort(components, {}, [](const Component* component) { return component->Type().order; });
}

}  // namespace

Entity& Entity::Create(std::string name, Entity* parent) {
    Entity& entity = CreateHeld(std::move(name), parent);
    entity.Release();
    return entity;
}

Entity& Entity::CreateHeld(std::string name, Entity* parent) {
    World& world = World::Current();
    Entity& entity = world.Adopt(std::unique_ptr<Entity>(new Entity(std::move(name))));
    entity.held = true;
    // The field starts out true, as the hidden top entities need. Left so, `UpdateActivity` would
    // see no change on release and reconcile nothing.
    entity.activeInHierarchy = false;
    entity.MoveUnder(parent ? parent : world.sceneRoot.get());
    return entity;
}

void Entity::Release(std::span<Entity* const> held) {
    // Every flag is cleared before the refresh, so the components of all these trees are
    // reconciled in one common order.
    for (Entity* entity : held) entity->held = false;
    RefreshActivity(held);
}

void Entity::Release() {
    held = false;
    RefreshActivity();
}

std::string Entity::Path() const {
    return Parent() ? parent->Path() + '/' + name : name;
}

void Entity::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivity();
}

void Entity::SetParent(Entity* newParent, Keep keep) {
    if (ending || newParent == Parent()) return;
    if (newParent && newParent->IsWithin(*this)) Abort(fmt::format("{} cannot stand under itself", Path()));

    // Read before the move, because afterwards these would give the pose under the new parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    const World& world = World::Current();
    Entity* top = IsWithin(*world.keptRoot) ? world.keptRoot.get() : world.sceneRoot.get();
    MoveUnder(newParent ? newParent : top);
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 2 under a parent of scale 4 gives 0.5. A parent scale of 0 on some axis
        // gives no finite result, and the local scale then stays as it is.
        if (const Vec3 local = scale / parent->WorldScale(); IsFinite(local)) SetLocalScale(local);
    }
    RefreshActivity();
}

bool Entity::IsWithin(const Entity& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Entity::KeepAcrossScenes() {
    SetParent(nullptr, Keep::WorldPose);
    if (!ending) MoveUnder(World::Current().keptRoot.get());
}

int Entity::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Entity::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts the siblings without this entity. Among four, the others number three, so
    // any index above 3 becomes 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    NoteChange();
}

void Entity::MoveToLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Entity* Entity::Child(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Entity* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // For "Visual/Body", a child "Visual" without a "Body" does not end the search: a later
        // sibling also named "Visual" gets its turn.
        if (Entity* found = slash == path.npos ? child : child->Child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Entity* Entity::Descendant(std::string_view descendantName) const {
    for (Entity* child : children) {
        if (Entity* found = child->name == descendantName ? child : child->Descendant(descendantName)) return found;
    }
    return nullptr;
}

Component& Entity::Add(const ComponentType& type, std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Owner and type are set first, since the scheduler files the component by its type and
    // `Reconcile` comes last.
    added.owner = this;
    added.type = &type;
    World::Current().scheduler->Add(added);
    NoteChange();
    added.Reconcile();
    return added;
}

void Entity::Destroy() {
    World::Current().doomedEntities.push_back({this, Time::Now()});
}

void Entity::DestroyAfter(float gameSeconds) {
    World::Current().doomedEntities.push_back({this, Time::Now() + gameSeconds});
}

void Entity::DestroyChildren() {
    // `Destroy` only queues, so `children` does not change during this loop.
    for (Entity* child : children) child->Destroy();
}

void Entity::DestroyNow() {
    DestroyTogether({this});
}

// Everything is disabled before anything is destroyed, and references hold until all have had their last call.
void Entity::DestroyTogether(std::vector<Entity*> roots) {
    // Drops roots whose end has begun already. A root listed twice passes once, as the first look
    // sets its flag.
    std::erase_if(roots, [](Entity* root) { return std::exchange(root->ending, true); });
    RefreshActivity(roots);

    std::vector<Component*> parts;
    for (const Entity* root : roots) root->Collect(parts, Search::All);
    SortByOrder(parts);
    for (Component* component : parts) component->AnnounceEnd();

    for (Entity* root : roots) {
        root->MoveUnder(nullptr);
        root->ForEachInTree([](Entity& entity) {
            // When a root lies inside the tree of an earlier one, it was buried with that tree and
            // must not be buried again.
            if (entity.Destroyed()) return;
            entity.ending = true;
            entity.ReleaseRefs();
            for (const auto& component : entity.components) component->ReleaseRefs();
            World::Current().Bury(entity);
        });
    }
}

void Entity::RefreshActivity(std::span<Entity* const> entities) {
    std::vector<Component*> affected;
    for (Entity* entity : entities) {
        entity->UpdateActivity(affected);
        entity->NoteChange();
    }
    SortByOrder(affected);
    for (Component* component : affected) component->Reconcile();
}

void Entity::RefreshActivity() {
    RefreshActivity(std::array{this});
}

void Entity::UpdateActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && !held && !ending && parent && parent->activeInHierarchy;
    // Activity below depends on this entity only through `activeInHierarchy`, so an unchanged
    // result ends the descent.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) affected.push_back(component.get());
    for (Entity* child : children) child->UpdateActivity(affected);
}

void Entity::MoveUnder(Entity* newParent) {
    // Noted twice: here for the ancestors being left, and at the end for the new ones. Activity is
    // not recomputed here.
    NoteChange();
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    AttachTo(Parent());
    NoteChange();
}

void Entity::NoteChange() {
    for (Entity* entity = this; entity; entity = entity->parent) ++entity->treeVersion;
}

void Entity::Remove(Component& component) {
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Moved rather than deleted, so a component can be removed while its own code runs. It must
    // belong to this entity.
    World::Current().graveyard.push_back(std::move(*slot));
    components.erase(slot);
    NoteChange();
}

}  // namespace engine
