#pragma once

#include <array>
#include <typeindex>
#include <unordered_map>

#include "base/Event.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// The moments of a frame at which the engine's services do their work, in order.
enum class FramePhase {
    Input,
    /// After finished background work is delivered. Then come starts, frame steps and routines.
    Loading,
    Navigation,
    /// Then come starts again, and late steps.
    Animation,
    Particles,
    /// Then comes destruction.
    Audio,
    Layout,
};

/// Everything that is alive: the entities, the services that serve them, and the frame that steps both. There is one
/// at a time, and it belongs to the main thread.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    /// One frame, without its drawing.
    void Step(double realSeconds);

    base::Event<>& At(FramePhase phase) { return phases[std::to_underlying(phase)]; }

    /// The world's one `S`, made on first use. Services end after all entities, the youngest first.
    template <class S>
    S& Service() {
        if (void* known = FindService(typeid(S))) return *static_cast<S*>(known);
        auto service = std::make_shared<S>();
        services.emplace_back(typeid(S), service);
        return *service;
    }

    const std::vector<Entity*>& SceneRoots() const { return sceneRoot->Children(); }
    const std::vector<Entity*>& KeptRoots() const { return keptRoot->Children(); }
    std::size_t EntityCount() const { return entities.size(); }

    /// Destroys all that is not kept across scenes, at once.
    void ClearScene();

    /// The first entity of this name, or at this path below one ("CombatHud/Cheer").
    Entity* Find(std::string_view path, Search search = Search::Active) const;

    /// Components whose entity is active, enabled or not; within a type, the oldest first.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::Active) const {
        std::vector<T*> found;
        for (const auto& [type, list] : scheduler->Components()) {
            if (list.empty() || !Entity::As<T>(*list.front())) continue;
            for (Component* component : list) {
                const bool wanted = search == Search::All || component->Owner().ActiveInHierarchy();
                if (wanted && !component->Destroyed()) found.push_back(Entity::As<T>(*component));
            }
        }
        return found;
    }

    template <class T>
    T* Find(Search search = Search::Active) const {
        const std::vector<T*> found = FindAll<T>(search);
        return found.empty() ? nullptr : found.front();
    }

private:
    friend class Component;
    friend class Entity;

    struct DoomedEntity {
        Ref<Entity> entity;
        double due;
    };

    void* FindService(std::type_index type) const;
    Entity& Adopt(std::unique_ptr<Entity> entity);
    void Bury(Entity& entity);
    void DestroyDoomed();
    void EmptyGraveyard();

    std::array<base::Event<>, std::to_underlying(FramePhase::Layout) + 1> phases;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services;
    std::unique_ptr<Scheduler> scheduler = std::make_unique<Scheduler>();
    std::unique_ptr<Entity> sceneRoot, keptRoot;
    std::unordered_map<ObjectId, std::unique_ptr<Entity>> entities;
    std::vector<DoomedEntity> doomedEntities;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> graveyard;
};

/// The current world's one `S`.
template <class S>
S& Service() {
    return World::Current().Service<S>();
}

}  // namespace engine
