/*
 * Describes the running world as JSON: Tree outlines entities with their components and children,
 * and Fields shows what one component describes. Both find a named entity through Find and pass
 * its failure on to the caller.
 */
#include "inspect/Inspection.h"

#include "engine/fields/Fields.h"
#include "engine/scene/World.h"

namespace test::Inspection {
namespace {

using engine::Entity;
using engine::World;

// A root and its children are outlined in full, and the grandchildren are given as bare names.
constexpr int OverviewDepth = 1;

// Gives an entity's transform a Describe, so that Show can treat it like a component. It holds a
// reference and must not outlive the entity.
struct Pose {
    void Describe(engine::Fields& fields) const {
        fields.Shown("position", entity.Position());
        fields.Shown("rotation", entity.Rotation());
        fields.Shown("localPosition", entity.LocalPosition());
        fields.Shown("localScale", entity.LocalScale());
        fields.Shown("active", entity.ActiveInHierarchy());
    }

    const Entity& entity;
};

base::Result<Entity*> Find(std::string_view name) {
    // An active entity wins over a hidden one of the same name.
    for (const engine::Search search : {engine::Search::Active, engine::Search::All}) {
        if (Entity* found = World::Current().Find(name, search)) return found;
    }
    return base::Fail("There is no entity \"{}\"", name);
}

base::Json Outline(const Entity& entity, int depth) {
    base::Json outline{{"name", entity.name}};
    // Keys are written only when they say something: without "active" the entity is active,
    // without "children" it has none.
    if (!entity.ActiveSelf()) outline["active"] = false;
    for (const auto& component : entity.Components()) outline["components"].push_back(component->Type().name);
    for (const Entity* child : entity.Children()) {
        outline["children"].push_back(depth > 0 ? Outline(*child, depth - 1) : base::Json(child->name));
    }
    return outline;
}

base::Result<base::Json> Show(auto& described) {
    return base::ParseJson(engine::PlainJson(engine::ShowFields(described)));
}

}  // namespace

base::Result<base::Json> Tree(std::string_view name) {
    if (!name.empty()) {
        return base::IfOk(Find(name), [](const Entity* entity) { return Outline(*entity, INT_MAX); });
    }
    // A world without roots then answers [] and not null.
    base::Json roots = base::Json::array();
    for (const auto* list : {&World::Current().SceneRoots(), &World::Current().KeptRoots()}) {
        for (const Entity* root : *list) roots.push_back(Outline(*root, OverviewDepth));
    }
    return roots;
}

base::Result<base::Json> Fields(std::string_view name, std::string_view component) {
    const auto entity = Find(name);
    if (!entity) return base::Fail(entity);
    if (Pose pose{**entity}; component == "Transform") return Show(pose);
    for (const auto& candidate : (*entity)->Components()) {
        // Of several components of one type the first is shown.
        if (candidate->Type().name == component) return Show(*candidate);
    }
    return base::Fail("{} has no {}", (*entity)->Path(), component);
}

}  // namespace test::Inspection
