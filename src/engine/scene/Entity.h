#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Whether a search also finds what is hidden.
enum class Search { Active, All };

/// One bit for each of the 32 layers that cameras, lights and rays choose between.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

/// A named node of the scene's tree, with a pose and components.
class Entity final : public Object, public Transform {
public:
    /// An active entity at its parent's origin; without a parent, a root of the scene.
    static Entity& Create(std::string name, Entity* parent = nullptr);
    Entity& CreateChild(std::string childName) { return Create(std::move(childName), this); }

    /// An entity that counts as inactive until `Release`, so that a whole tree is wired before any of it is created.
    static Entity& CreateHeld(std::string name, Entity* parent = nullptr);
    static void Release(std::span<Entity* const> held);
    void Release();

    /// A copy of this tree with the same local pose, named "...(Clone)". Described fields are copied, and references
    /// to parts of the tree lead to their copies.
    Entity& Copy(Entity* newParent = nullptr) const;
    Entity& CopyHeld(Entity* newParent = nullptr) const;

    std::string name;
    int layer = 0;

    bool InLayers(LayerMask mask) const { return mask >> layer & 1; }
    /// The names from the root down to here, joined by "/".
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    enum class Keep { LocalPose, WorldPose };
    Entity* Parent() const { return parent && parent->parent ? parent : nullptr; }
    void SetParent(Entity* newParent, Keep keep = Keep::LocalPose);
    /// True for the entity itself too.
    bool IsWithin(const Entity& ancestor) const;
    /// Makes this a root that outlives scene loads.
    void KeepAcrossScenes();

    const std::vector<Entity*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToLastSibling();

    /// Changes whenever an entity or component here or below comes, goes, moves in the tree, or is switched.
    std::uint64_t TreeVersion() const { return treeVersion; }

    /// By a path of names such as "Visual/Body". Hidden entities are found too.
    Entity* Child(std::string_view path) const;
    /// The first entity of this name anywhere below, depth first.
    Entity* Descendant(std::string_view descendantName) const;

    /// Calls `visit` with this entity and everything below it, parents first. It must not change the tree.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (Entity* child : children) child->ForEachInTree(visit);
    }

    /// On an active entity the component is created and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(componentTypeOf<T>, std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Add(const ComponentType& type, std::unique_ptr<Component> component);

    template <class T>
    T& GetOrAdd() {
        T* present = Get<T>();
        return present ? *present : Add<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// `T` may be a base class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }

    /// Here or above.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    /// Here or below.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        if (T* own = Get<T>()) return own;
        for (const Entity* child : children) {
            if (search == Search::Active && !child->activeSelf) continue;
            if (T* found = child->GetInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }

    /// At the end of the frame, with everything below. It may be asked twice.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyChildren();
    void DestroyNow();

private:
    friend class Component;
    friend class World;

    explicit Entity(std::string name) : name(std::move(name)) {}

    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>) {
            return &component.Type() == &componentTypeOf<T> ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        for (const auto& component : components) {
            if (T* match = As<T>(*component)) found.push_back(match);
        }
        for (const Entity* child : children) {
            if (search == Search::All || child->activeSelf) child->Collect(found, search);
        }
    }

    static void RefreshActivity(std::span<Entity* const> entities);
    static void DestroyTogether(std::vector<Entity*> roots);
    void RefreshActivity();
    void UpdateActivity(std::vector<Component*>& affected);
    void MoveUnder(Entity* newParent);
    void NoteChange();
    void Remove(Component& component);

    /// Roots stand under one of the world's two hidden entities, which alone have no parent.
    Entity* parent = nullptr;
    std::vector<Entity*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::uint64_t treeVersion = 0;
    bool activeSelf = true, activeInHierarchy = true, held = false, ending = false;
};

}  // namespace engine
