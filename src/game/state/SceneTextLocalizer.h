#pragma once

#include <unordered_map>

#include "game/Prelude.h"
#include "game/state/SceneTextTable.h"

namespace engine {
class Sprite;
}

namespace game {

/// Swaps the Thai texts and lettered sprites of a scene to English and back. What code has rewritten is left alone.
class SceneTextLocalizer final : public Component {
public:
    static void Boot();
    /// For a Thai text that comes from a scene or a table. One that has no English stays as it is.
    static std::string Translate(std::string_view thai);

    void OnCreate() override;
    void OnStart() override { Run(ApplySoon()); }

private:
    /// Both forms of something that a widget was authored with.
    template <class T>
    struct Twins {
        T thai, english;
    };
    template <class T>
    using TwinsByWidget = std::unordered_map<engine::ObjectId, Twins<T>>;

    Routine ApplySoon();
    void ApplyAll();
    template <class Widget>
    void ApplyTexts(const TwinsByWidget<std::string>& known);
    void ApplySprites(const TwinsByWidget<std::shared_ptr<engine::Sprite>>& known);

    static inline Ref<SceneTextLocalizer> instance;

    SceneTextTable table;
    TwinsByWidget<std::string> texts;
    TwinsByWidget<std::shared_ptr<engine::Sprite>> sprites;
    Subscriptions subscriptions;
};

}  // namespace game
