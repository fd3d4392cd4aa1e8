#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace engine {

class NavRoute;
struct Walker;

/// Walks its entity over the navigation mesh, on the real ground and round other agents. It takes its place on the
/// mesh when it is enabled or its entity is put elsewhere; while it has none, every order is ignored.
class NavAgent final : public Component {
public:
    static constexpr int Order = EngineOrder + 2;

    NavAgent();
    ~NavAgent() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool OnMesh();

    /// Walks to the point, or as near as it can get. The path is there when this returns, never pending, and a
    /// destination may be set every frame. False when the agent or the point is far from the mesh.
    bool SetDestination(const Vec3& point);
    /// A path lasts until the agent is within `stoppingDistance` of its end.
    bool HasPath() const { return hasPath; }
    void ResetPath();
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// Moves at once, sliding along the mesh's edges.
    void Move(const Vec3& offset);
    /// Jumps to the mesh near `point` and drops the path. Without mesh there it stands at the point, off the mesh.
    bool Warp(const Vec3& point);

    /// How the agent really moved over the ground in its last step, by its path or by `Move`.
    const Vec3& Velocity() const { return velocity; }

    float speed = 3.5f;
    float acceleration = 8.f;
    /// Degrees a second at which it turns to where it walks; at 0 it leaves turning to others.
    float angularSpeed = 120.f;
    float stoppingDistance = 0.f;
    /// Slows down in time to stop at the destination.
    bool autoBraking = true;
    /// Holds the agent without dropping its path.
    bool stopped = false;

    /// The room that it takes among other agents.
    float radius = .4f;
    /// Whether it gives way at all.
    bool avoidsOthers = true;
    /// It gives way to agents with a lower number, and ignores those with a higher one.
    int avoidancePriority = 50;

private:
    friend class NavSpace;

    /// The last search for a path.
    struct Search {
        Vec3 goal;
        double time;

        bool Aged() const;
    };

    void Place();
    void LeaveMesh();
    void RecoverFromCarving();
    bool Plan();
    void Advance(const Vec3& offset);

    Walker AsWalker();
    void Step(const Walker& self, std::span<const Walker> crowd);
    float WantedSpeed() const;
    void Arrive();

    std::unique_ptr<NavRoute> route;
    /// Where this last left its entity, to notice when someone else moves it.
    std::optional<Vec3> placedAt;
    std::optional<Search> search;
    Vec3 destination{0.f};
    bool hasPath = false;
    /// The velocity that following the path asks for.
    Vec3 drive{0.f};
    Vec3 travelled{0.f};
    Vec3 velocity{0.f};
};

}  // namespace engine
