#pragma once

#include "bake/models/recipe/RecipeFields.h"

namespace bake {

/// A recipe's bones. At rest none is turned, so each has the model's own axes.
class Skeleton {
public:
    struct Bone {
        std::string name;
        /// The name that it was declared under: its own, or its chain's.
        std::string chain;
        std::optional<std::size_t> parent;
        /// In the model's space.
        Vec3 position;
    };

    /// One of the bones that a name stands for.
    struct Pick {
        std::size_t bone;
        /// A left bone, picked by a name without a side.
        bool mirrored;
        /// Its place in its chain, from 0.
        int link;
    };

    /// From a map of `Name: [Parent, x, y, z]` or `Chain: [Parent, [x, y, z], ...]`. A right bone gets a left twin.
    Skeleton(const Value& declarations, float scale);

    const std::vector<Bone>& Bones() const { return bones; }
    /// From its parent.
    Vec3 Offset(std::size_t bone) const;
    /// The bone itself when it has no side.
    std::size_t Twin(std::size_t bone) const;

    /// By the name of a bone or a chain, with its side or without.
    std::vector<Pick> Select(std::string_view name) const;

    /// Adds `weight`, shared between the bones of `chain` as a point at that place bends with them.
    void AddWeights(std::span<const std::size_t> chain, const Vec3& point, float weight,
                    std::span<float> weightOfBone) const;
    /// The same for hanging cloth, which bends by height alone and follows the chain on its own side of the body. It
    /// passes from side to side over `width`.
    void AddDrapedWeights(std::span<const std::size_t> chain, const Vec3& point, float width, float weight,
                          std::span<float> weightOfBone) const;

private:
    std::optional<std::size_t> Find(std::string_view name) const;
    void Declare(const std::string& name, const Value& declaration, const Vec3& scale);

    std::vector<Bone> bones;
};

}  // namespace bake
