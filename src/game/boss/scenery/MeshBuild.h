#pragma once

#include "engine/render/resources/Mesh.h"
#include "game/Prelude.h"

namespace game {

/// Gathers flat-shaded blocks into one mesh.
class MeshBuild {
public:
    struct Prism {
        /// The middle of its foot.
        Vec3 base;
        float bottomRadius, topRadius, height;
        float yaw = 0.f;
        Quat rotation = engine::NoRotation;
        /// How far each corner of a broken top stands out.
        std::span<const float> jag = {};
    };

    static constexpr int PrismSides = 8;

    /// With random numbers it is stone, whose texture goes by the metre from anywhere. Without, each face is one strip.
    explicit MeshBuild(engine::RandomStream* random = nullptr) : random(random) {}

    void Tri(const Vec3& a, const Vec3& b, const Vec3& c, Vec2 uvOrigin = {});
    void Box(const Vec3& center, const Quat& rotation, const Vec3& size);
    void Add(const Prism& prism);
    void AddMesh(const engine::Mesh& shape, const Vec3& position, const Quat& rotation, const Vec3& scale);
    std::shared_ptr<engine::Mesh> ToMesh() const;

private:
    void Face(std::initializer_list<std::pair<Vec3, Vec2>> corners);
    void Quad(const Vec3& bottomLeft, const Vec3& topLeft, const Vec3& topRight, const Vec3& bottomRight,
              Vec2 uvOrigin);
    Vec2 RandUv() const { return random ? Vec2{random->Value(), random->Value()} : Vec2(); }

    engine::RandomStream* random;
    std::shared_ptr<engine::Mesh> mesh = std::make_shared<engine::Mesh>();
};

}  // namespace game
