/*
 * Descriptions become entities in two passes. Build creates held roots and applies each
 * description recursively, in the order nested template, model, own values, components, children,
 * overrides, so that the later wins over the earlier. The fields of components are not read yet
 * but gathered in `unwired`, one entry for each component. Wire then indexes all built entities by
 * name, reads the gathered fields with references resolved as seen from `wiring`, and finally puts
 * the grounded entities on the terrain. It has to come after the last Build and before the roots
 * are released.
 */
#include "engine/assets/TreeBuilder.h"

#include <cctype>

#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/models/Model.h"
#include "engine/terrain/Terrain.h"

namespace engine {
namespace {

/// The keys of an entity's description that are not components.
struct EntityDescription {
    void Describe(Fields& fields) {
        fields.Optional("name", name);
        fields.Optional("template", nested);
        fields.Optional("model", model);
        fields.Optional("position", position);
        fields.Optional("rotation", rotation);
        fields.Optional("scale", scale);
        fields.Optional("grounded", grounded);
        fields.Optional("active", active);
        fields.Optional("layer", layer);
        fields.Expect(!layer || (*layer >= 0 && *layer < 32), "layers go from 0 to 31");
        fields.Optional("children", children);
        fields.Optional("overrides", overrides);
        fields.Expect(overrides.IsNull() || overrides.As<Value::Map>(), "overrides are a map from names to changes");
    }

    // An unset value leaves what a template or a model gave before. The layer reaches every part
    // built so far. The mask keeps it in range even when the check in Describe has failed, since
    // Apply carries on regardless: 40 becomes 8.
    void ApplyTo(Entity& entity) const {
        if (name) entity.name = *name;
        if (position) entity.SetLocalPosition(*position);
        if (rotation) entity.SetLocalRotation(*rotation);
        if (scale) entity.SetLocalScale(*scale);
        if (active) entity.SetActive(*active);
        if (layer) entity.ForEachInTree([this](Entity& part) { part.layer = *layer & 31; });
    }

    std::optional<std::string> name;
    std::shared_ptr<Template> nested;
    std::shared_ptr<Model> model;
    std::optional<Vec3> position, scale;
    std::optional<Quat> rotation;
    std::optional<bool> active, grounded;
    std::optional<int> layer;
    std::vector<Value> children;
    Value overrides;
};

// The cast is needed because `isupper` is undefined for negative values. An empty key yields the
// null character and so counts as no component.
bool NamesComponent(const Value::Entry& entry) {
    return std::isupper(static_cast<unsigned char>(entry.key[0]));
}

// Anything but a map gives an empty span, so callers can loop without a check. The span points
// into `value`, which must outlive it.
std::span<const Value::Entry> Entries(const Value& value) {
    const auto* map = value.As<Value::Map>();
    return map ? std::span(*map) : std::span<const Value::Entry>();
}

// Works on a copy, because Apply still goes through the component keys of the full description
// afterwards.
Value WithoutComponents(const Value& description) {
    Value own = description;
    if (auto* map = std::get_if<Value::Map>(&own.data)) std::erase_if(*map, NamesComponent);
    return own;
}

/// "A/B/C" gives "A" and "B/C".
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    const std::size_t slash = path.find('/');
    return {path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1)};
}

// Dots are understood at the front only: "../../Door/Lock" climbs two parents, then asks for the
// child "Door/Lock" in one call. A null on the way ends the walk and is the result.
Entity* Follow(Entity* from, std::string_view path) {
    if (!from || path.empty()) return from;
    const auto [first, rest] = SplitFirst(path);
    if (first == ".") return Follow(from, rest);
    return first == ".." ? Follow(from->Parent(), rest) : from->Child(path);
}

/// The steps up from `from` until `target` is below, then the steps down to it.
std::pair<int, int> WayBetween(const Entity* from, const Entity* target) {
    // From A/B/C to A/D it is two up (B, A) and one down. In separate trees `from` runs out to
    // null, and both counts go all the way past the roots.
    int up = 0, down = 0;
    for (; from && !target->IsWithin(*from); from = from->Parent()) ++up;
    for (; target != from; target = target->Parent()) ++down;
    return {up, down};
}

}  // namespace

Entity& TreeBuilder::Build(const Template& source, Entity* parent) {
    Entity& root = *roots.emplace_back(&Entity::CreateHeld(std::string(source.Name()), parent));
    Apply(source.description, root);
    return root;
}

void TreeBuilder::Build(const SceneFile& scene) {
    // The empty name lets a nested template or a model give its own. A tree built from a template
    // starts with that template's name instead.
    for (const Value& description : scene.entities) Apply(description, *roots.emplace_back(&Entity::CreateHeld("")));
}

base::Result<> TreeBuilder::Wire() {
    // The keys are views into the entities' own names, so no entity may be renamed or destroyed
    // while wiring. A second call would enter each entity twice and make unique names ambiguous.
    for (Entity* root : roots) root->ForEachInTree([this](Entity& entity) { byName.emplace(entity.name, &entity); });
    for (const auto& [component, fields] : unwired) {
        // Resolve starts from `wiring`, so it must be set before the component's fields are read.
        wiring = &component->Owner();
        Read(fields, *component, component->Type().name);
    }
    // Comes last, since a terrain in these trees has its described fields only after the loop
    // above.
    StandOnGround();
    return Outcome();
}

void TreeBuilder::StandOnGround() {
    const Terrain* terrain = nullptr;
    // The first terrain found, in the order of the roots, serves all of them.
    for (const Entity* root : roots) terrain = terrain ? terrain : root->GetInChildren<Terrain>();
    if (!terrain || !terrain->land) return;
    for (Entity* root : roots) {
        root->ForEachInTree([&](Entity& entity) {
            if (!grounded.contains(&entity)) return;
            const Vec3 position = entity.Position();
            // The local height counts as height above the ground: 0.5 where the land is at 12
            // gives 12.5, whatever the height of the parent.
            entity.SetPosition({position.x, terrain->HeightAt(position) + entity.LocalPosition().y, position.z});
        });
    }
}

void TreeBuilder::Apply(const Value& description, Entity& entity) {
    EntityDescription own;
    Read(WithoutComponents(description), own);
    if (own.nested) ApplyNested(*own.nested, entity, description.place);
    if (own.model) {
        if (entity.name.empty()) entity.name = own.model->Name();
        BuildModel(own.model, entity);
    }
    own.ApplyTo(entity);
    // Three cases: true marks the entity, false takes back a mark that a nested template made, and
    // unset keeps it as it is.
    if (own.grounded == true) grounded.insert(&entity);
    if (own.grounded == false) grounded.erase(&entity);

    for (const Value::Entry& entry : Entries(description)) {
        if (NamesComponent(entry)) ApplyComponent(entry, entity);
    }
    for (const Value& childDescription : own.children) {
        Entity& child = entity.CreateChild("");
        // ApplyTo ran before this child existed, so the layer is handed down here. The child's own
        // description may still change it.
        child.layer = entity.layer;
        Apply(childDescription, child);
    }
    // Overrides wait until the children exist, as they may name one of them.
    for (const Value::Entry& entry : Entries(own.overrides)) ApplyOverride(entry, entity);
}

void TreeBuilder::ApplyNested(const Template& nested, Entity& entity, const SourcePlace& place) {
    // `nesting` holds only the templates being applied right now, so using one twice side by side
    // is allowed, while a cycle stops here instead of recursing forever.
    if (std::ranges::count(nesting, &nested))
        return Complain(place, fmt::format("\"{}\" contains itself", nested.Path()));
    nestedTemplates.insert(nested.Path());
    if (entity.name.empty()) entity.name = nested.Name();
    nesting.push_back(&nested);
    Apply(nested.description, entity);
    nesting.pop_back();
}

// A component that is there already, from a template or a model, takes the fields over those it was given before.
void TreeBuilder::ApplyComponent(const Value::Entry& entry, Entity& entity) {
    const auto& [typeName, given] = entry;
    const ComponentType* type = ComponentType::Named(typeName);
    if (!type) return Complain(given.place, fmt::format("unknown component \"{}\"", typeName));
    if (!given.IsNull() && !given.As<Value::Map>())
        return Complain(given.place, typeName + ": expected a map of fields");

    const auto& present = entity.Components();
    const auto same = std::ranges::find(present, type, [](const auto& component) { return &component->Type(); });
    Component& component = same != present.end() ? **same : entity.Add(*type, type->make());
    // The size before the push is the index of the new entry; an index stays valid when the vector
    // grows. If a template gives speed 3 and range 5 and the scene then speed 4, the same entry
    // ends with speed 4 and range 5.
    const auto [index, isNew] = unwiredIndex.emplace(&component, unwired.size());
    if (isNew) unwired.push_back({&component, Value{Value::Map{}, given.place}});

    for (const auto& [key, value] : Entries(given)) {
        // A boolean takes effect at once and is not wired. Any other value under this key is kept
        // as an ordinary field.
        if (key == "enabled" && value.As<bool>()) {
            component.SetEnabled(*value.As<bool>());
        } else {
            unwired[index->second].fields.Set(key, value);
        }
    }
}

void TreeBuilder::ApplyOverride(const Value::Entry& entry, Entity& entity) {
    const auto [first, rest] = SplitFirst(entry.key);
    Entity* target = entity.Child(entry.key);
    // With no child under the full key, "Lamp/Bulb" looks for a descendant "Lamp" at any depth and
    // follows "Bulb" from there.
    if (!target) target = Follow(entity.Descendant(first), rest);
    if (!target) return Complain(entry.value.place, fmt::format("there is no \"{}\" to override", entry.key));
    Apply(entry.value, *target);
}

// A leading dot means a path from the entity being wired; anything else is a name to search for.
// Both no match and several equally near ones are complained about and give null.
Entity* TreeBuilder::Resolve(const std::string& path, const SourcePlace& place) {
    std::vector<Entity*> found = path.starts_with('.') ? std::vector{Follow(wiring, path)} : NearestNamed(path);
    std::erase(found, nullptr);
    if (found.size() == 1) return found.front();
    Complain(place, found.empty() ? fmt::format("there is no entity \"{}\"", path)
                                  : fmt::format("\"{}\" may mean any of {} entities", path, found.size()));
    return nullptr;
}

std::vector<Entity*> TreeBuilder::NearestNamed(std::string_view path) const {
    const auto [first, rest] = SplitFirst(path);
    std::vector<Entity*> nearest;
    std::pair<int, int> shortest;
    for (auto [named, end] = byName.equal_range(first); named != end; ++named) {
        Entity* target = Follow(named->second, rest);
        if (!target) continue;
        const auto way = WayBetween(wiring, target);
        // Pairs compare by steps up first, so one up and five down beats two up and one down.
        // Equal ways are all kept, which lets Resolve report the ambiguity. The initial (0, 0)
        // does no harm, because nothing is compared with it to be skipped while the list is empty.
        if (!nearest.empty() && way > shortest) continue;
        if (way < shortest) nearest.clear();
        shortest = way;
        nearest.push_back(target);
    }
    return nearest;
}

}  // namespace engine
