/*
 * Shows a shop keeper's offers in a fixed set of rows that are refilled for each page. Opening,
 * the page buttons, a purchase and a language change all go through TurnTo. `keeper` is set only
 * while the window is open, and TurnTo and Buy use it unchecked, so Open sets it before anything
 * else.
 */
#include "game/ui/shop/ShopPanel.h"

#include "base/NumberFormat.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"
#include "game/world/town/ShopKeeper.h"

namespace game {

TIRVAST_COMPONENT(ShopPanel);

void ShopPanel::Describe(Fields& fields) {
    fields.Required("window", window);
    fields.Required("title", title);
    fields.Required("goldText", goldText);
    fields.Required("closeButton", closeButton);
    fields.Required("pager", pager);
    fields.Required("prevPage", prevPage);
    fields.Required("nextPage", nextPage);
    fields.Required("pageText", pageText);
    fields.Required("rows", rows);
    fields.Required("orbs", orbs);
}

void ShopPanel::OnCreate() {
    listening += ShopKeeper::Opened.Subscribe([this](ShopKeeper& opened) { Open(opened); });
    listening += Loc::Changed.Subscribe([this] {
        if (keeper) TurnTo(page);
    });
    listening += closeButton->Clicked.Subscribe([this] { Close(); });
    listening += prevPage->Clicked.Subscribe([this] { TurnTo(page - 1); });
    listening += nextPage->Clicked.Subscribe([this] { TurnTo(page + 1); });
    // Each handler captures its own copy of the row number, which Buy turns into an offer.
    for (int row = 0; row < std::ssize(rows); ++row)
        listening += rows[row]->buy->Clicked.Subscribe([this, row] { Buy(row); });
}

void ShopPanel::OnFrame() {
    const SaveSession* session = SaveSession::Instance();
    if (keeper && session) goldText->SetText(base::Grouped(session->Data.purse.gold));
}

void ShopPanel::OnDestroy() {
    ShopKeeper::PanelOpen = false;
}

void ShopPanel::Open(ShopKeeper& opened) {
    keeper = opened;
    ShopKeeper::PanelOpen = true;
    window->SetActive(true);
    TurnTo(0);
    // Fills in the gold at once instead of on the next frame.
    OnFrame();
}

void ShopPanel::Close() {
    keeper = nullptr;
    ShopKeeper::PanelOpen = false;
    window->SetActive(false);
}

void ShopPanel::Buy(int row) {
    // With 4 rows to a page, row 1 of page 2 is offer 2 * 4 + 1 = 9, both counted from 0.
    GameMessages::Post(ShopKeeper::Buy(keeper->Offers().at(page * rows.size() + row)));
    // Refreshes the rows, as a purchase can change what is affordable or sold out.
    TurnTo(page);
}

void ShopPanel::TurnTo(int wanted) {
    title->SetText(keeper->ShopName());
    const auto& offers = keeper->Offers();
    // Rounds up: 9 offers in 4 rows make (9 + 3) / 4 = 3 pages. No offers still make one, which
    // keeps the clamp's range valid.
    const int pages = std::max<int>(1, (offers.size() + rows.size() - 1) / rows.size());
    page = std::clamp(wanted, 0, pages - 1);
    pager->SetActive(pages > 1);
    prevPage->interactable = page > 0;
    nextPage->interactable = page < pages - 1;
    pageText->SetText(fmt::format("{} / {}", page + 1, pages));

    for (std::size_t index = page * rows.size(); const Ref<ShopRow>& row : rows) {
        // Rows past the last offer are hidden: the third page of those 9 shows only its first.
        row->Owner().SetActive(index < offers.size());
        if (index < offers.size()) row->Show(offers[index], orbs);
        ++index;
    }
}

}  // namespace game
