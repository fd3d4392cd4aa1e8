/*
 * Copies an entity tree by first building all entities and blank components, then filling in their
 * fields. The first pass records which copy belongs to which original, and `Remap` uses that
 * record in the second to redirect references. The copied root stays held throughout, so nothing
 * below it becomes active before `Release`.
 */
#include "engine/scene/Entity.h"

#include <unordered_map>

#include "engine/fields/Fields.h"

namespace engine {
namespace {

/// Copies a tree in two passes, since a field may lead to a part that comes later.
class TreeCopier final : public FieldReader {
public:
    Entity& CopyStructure(const Entity& original, Entity* parent, bool isRoot) {
        const std::vector<Entity*> children = original.Children();  // The copy may be going among them.
        Entity& copy =
            isRoot ? Entity::CreateHeld(original.name + "(Clone)", parent) : parent->CreateChild(original.name);
        if (isRoot) root = &copy;
        copies[&original] = &copy;
        copy.layer = original.layer;
        copy.SetActive(original.ActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());

        for (const auto& component : original.Components()) CopyComponent(*component, copy);
        for (const Entity* child : children) {
            // If the new parent lies below the original, the copy shows up among the children met
            // on the way down. Without this check it would be copied into itself endlessly.
            if (child != root) CopyStructure(*child, &copy, false);
        }
        return copy;
    }

    void CopyFields() {
        for (const auto& [original, copy] : components) Read(WriteFields(*original), *copy);
    }

    Object* Remap(Object* original) override {
        const auto found = copies.find(original);
        // Null and targets outside the copied tree are not in the map and pass through unchanged.
        return found == copies.end() ? original : found->second;
    }

private:
    void CopyComponent(Component& original, Entity& owner) {
        auto blank = original.Type().make();
        // A type that makes no blank is left out, so references to such a component still lead to
        // the original.
        if (!blank) return;
        Component& copy = owner.Add(original.Type(), std::move(blank));
        copy.SetEnabled(original.Enabled());
        copies[&original] = &copy;
        components.emplace_back(&original, &copy);
    }

    const Entity* root = nullptr;
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace

Entity& Entity::CopyHeld(Entity* newParent) const {
    TreeCopier copier;
    Entity& copy = copier.CopyStructure(*this, newParent, true);
    copier.CopyFields();
    return copy;
}

Entity& Entity::Copy(Entity* newParent) const {
    Entity& copy = CopyHeld(newParent);
    copy.Release();
    return copy;
}

}  // namespace engine
