#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Value.h"

namespace engine {

class Entity;

/// An authored tree of entities, to be made any number of times. See docs/content.md for the format.
class Template final : public Asset {
public:
    static constexpr AssetKind Kind{"templates", ".json"};
    static base::Result<std::shared_ptr<Template>> Load(std::string_view json);

    Entity& Instantiate(Entity* parent = nullptr) const;
    /// Nothing in the tree is created until it is released.
    Entity& InstantiateHeld(Entity* parent = nullptr) const;

    Value description;
};

}  // namespace engine
