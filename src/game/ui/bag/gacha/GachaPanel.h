#pragma once

#include "core/gacha/GachaRules.h"
#include "game/ui/bag/BagScreen.h"

namespace game {

/// Where gems are spent on the banner of the tamer's gender, and its outfits are put on.
class GachaPanel final : public BagScreen {
private:
    void Build() override;
    void Refresh() override;
    void OnOpen() override;
    void OnEscape() override;

    void AddBannerColumn();
    void AddPullColumn();
    void DoPull(int count);
    /// The title of an overlay's page, `top` below the page's top edge.
    struct Heading {
        std::string text;
        float top;
        Vec2 size;
        float fontSize;
    };
    /// A page over the screen, in place of any other.
    engine::Widget OpenOverlay(std::string_view name, Vec2 size, const Heading& heading);
    void CloseOverlay();
    void ShowResults(const core::GachaResult& result);
    void ShowRates();

    const core::GachaBanner* banner = nullptr;
    engine::Widget columns;
    Ref<Entity> overlay;
    std::string notice;
};

}  // namespace game
