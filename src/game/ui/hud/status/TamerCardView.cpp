/*
 * Shows the tamer's own state: HP and SP come from the combat component, level and EXP from the
 * save. Those are read each frame, while the name is read when the card is enabled and again when
 * the account changes. Without a save session the level and EXP stay as they were.
 */
#include "game/ui/hud/status/TamerCardView.h"

#include "game/account/AccountService.h"
#include "game/field/combat/TamerCombat.h"
#include "game/state/SaveSession.h"

namespace game {

TIRVAST_COMPONENT(TamerCardView);

void TamerCardView::Describe(Fields& fields) {
    fields.Required("tamer", tamer);
    fields.Required("nameText", nameText);
    fields.Required("levelText", levelText);
    fields.Required("hp", hp);
    fields.Required("sp", sp);
    fields.Required("exp", exp);
}

void TamerCardView::OnEnable() {
    accountChanged = AccountService::Changed.Subscribe([this] { RefreshName(); });
    // The subscription tells only of later changes, so the present name is fetched here.
    RefreshName();
}

void TamerCardView::RefreshName() const {
    // An empty name leaves the text that is already there.
    if (const std::string name = AccountService::PlayerName(); !name.empty()) nameText->SetText(name);
}

void TamerCardView::OnFrame() {
    hp->ShowHp(tamer->Self());
    sp->ShowSp(tamer->Pool());

    const SaveSession* session = SaveSession::Instance();
    if (!session) return;
    const core::TamerProgress& progress = session->Data.tamer;
    levelText->SetText(fmt::format("Lv {}", progress.level));
    // The top level is handled first, as it has no next one to count towards.
    if (progress.level >= core::LevelRules::TamerMaxLevel) return exp->Show(1.f, "100%");
    exp->ShowExp(progress.exp, core::LevelRules::TamerExpToNext(progress.level));
}

}  // namespace game
