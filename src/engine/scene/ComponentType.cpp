/*
 * Keeps the component types by name, filled as the constants of `TIRVAST_COMPONENT` are
 * initialized and searched by `Named`.
 */
#include "engine/scene/ComponentType.h"

#include <map>

#include "engine/platform/Log.h"

namespace engine {
namespace {

std::map<std::string_view, const ComponentType*>& Registered() {
    // Made on first use, since initializers in different source files have no fixed order among
    // them.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Registered().find(name);
    return found == Registered().end() ? nullptr : found->second;
}

bool ComponentType::Register(const ComponentType& type) {
    if (!Registered().emplace(type.name, &type).second) Abort(fmt::format("Two components are named {}", type.name));
    return true;
}

}  // namespace engine
