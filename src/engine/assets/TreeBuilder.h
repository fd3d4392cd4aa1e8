#pragma once

#include <set>
#include <unordered_map>

#include "engine/fields/FieldReader.h"

namespace engine {

class Component;
class SceneFile;
class Template;

/// Turns descriptions into held entities. All are built first and wired afterwards, since a field may name any of them.
class TreeBuilder final : private FieldReader {
public:
    Entity& Build(const Template& source, Entity* parent);
    void Build(const SceneFile& scene);

    /// Fills the fields of every component. What is wrong is listed; the rest is built all the same.
    base::Result<> Wire();

    /// Still held: the caller releases them.
    const std::vector<Entity*>& Roots() const { return roots; }
    const std::set<std::string>& NestedTemplates() const { return nestedTemplates; }

private:
    struct Unwired {
        Component* component;
        Value fields;
    };

    void Apply(const Value& description, Entity& entity);
    void ApplyNested(const Template& nested, Entity& entity, const SourcePlace& place);
    void ApplyComponent(const Value::Entry& entry, Entity& entity);
    void ApplyOverride(const Value::Entry& entry, Entity& entity);
    void StandOnGround();
    Entity* Resolve(const std::string& path, const SourcePlace& place) override;
    std::vector<Entity*> NearestNamed(std::string_view path) const;

    std::vector<Entity*> roots;
    std::vector<Unwired> unwired;
    std::unordered_map<Component*, std::size_t> unwiredIndex;
    std::unordered_multimap<std::string_view, Entity*> byName;
    std::vector<const Template*> nesting;
    std::set<std::string> nestedTemplates;
    std::set<Entity*> grounded;
    Entity* wiring = nullptr;
};

}  // namespace engine
