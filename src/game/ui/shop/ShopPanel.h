#pragma once

#include "game/ui/shop/ShopRow.h"

namespace game {

class ShopKeeper;

/// The window in which a shop keeper's offers are read and bought, a page at a time.
class ShopPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Open(ShopKeeper& opened);
    void Close();
    void Buy(int row);
    void TurnTo(int wanted);

    Ref<Entity> window, pager;
    Ref<engine::Text> title, goldText, pageText;
    Ref<engine::Button> closeButton, prevPage, nextPage;
    std::vector<Ref<ShopRow>> rows;
    ElementIconSet orbs;

    Ref<ShopKeeper> keeper;
    int page = 0;
    Subscriptions listening;
};

}  // namespace game
