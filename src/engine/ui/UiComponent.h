#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

/// A part of the interface, which has a rectangle.
class UiComponent : public Component {
public:
    static constexpr int Order = EngineOrder;

    void OnCreate() override { Area(); }

    UiRect& Area() const {
        if (!area) area = UiRect::Of(Owner());
        return *area;
    }

    /// Shows or hides the whole entity.
    void SetShown(bool shown) { Owner().SetActive(shown); }

private:
    mutable Ref<UiRect> area;
};

/// The entity's `T`, unless it is disabled.
template <class T>
T* EnabledPart(const Entity& entity) {
    if constexpr (std::is_final_v<T>) {
        T* part = entity.Get<T>();
        return part && part->Enabled() ? part : nullptr;
    }
    for (const auto& component : entity.Components()) {
        if (T* part = component->Enabled() ? dynamic_cast<T*>(component.get()) : nullptr) return part;
    }
    return nullptr;
}

}  // namespace engine
