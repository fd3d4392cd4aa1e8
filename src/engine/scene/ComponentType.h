#pragma once

#include <memory>
#include <string_view>

#include "base/Names.h"
#include "engine/scene/Component.h"

namespace engine {

/// What the engine knows of a component class.
struct ComponentType {
    std::string_view name;
    int order;
    bool hasFrameStep, hasLateStep;
    /// Gives null for a class that needs constructor arguments; copies of an entity leave such components out.
    std::unique_ptr<Component> (*make)();

    /// Among the types that `TIRVAST_COMPONENT` has listed.
    static const ComponentType* Named(std::string_view name);
    static bool Register(const ComponentType& type);
};

template <class T>
inline constexpr ComponentType componentTypeOf{
    .name = base::TypeName<T>(),
    .order = T::Order,
    .hasFrameStep = !std::is_same_v<decltype(&T::OnFrame), decltype(&Component::OnFrame)>,
    .hasLateStep = !std::is_same_v<decltype(&T::OnLateFrame), decltype(&Component::OnLateFrame)>,
    .make = []() -> std::unique_ptr<Component> {
        if constexpr (std::is_default_constructible_v<T>) return std::make_unique<T>();
        return nullptr;
    },
};

}  // namespace engine

/// Lets scenes and templates name a component. It stands in the component's source file, inside its namespace.
#define TIRVAST_COMPONENT(Type) \
    static const bool Type##Registered = ::engine::ComponentType::Register(::engine::componentTypeOf<Type>)
