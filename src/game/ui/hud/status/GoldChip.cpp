#include "game/ui/hud/status/GoldChip.h"

#include "base/NumberFormat.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

/// For each second: a share of the way that is left, and the least in coins.
constexpr double CatchUpRate = 4., SlowestCount = 20.;

}  // namespace

TIRVAST_COMPONENT(GoldChip);

void GoldChip::OnFrame() {
    const SaveSession* session = SaveSession::Instance();
    if (!session) return;
    const double gold = session->Data.purse.gold;
    if (shown == gold) return;
    const double gap = gold - shown.value_or(gold);
    const double step = std::max(CatchUpRate * std::abs(gap), SlowestCount) * Time::RealDelta();
    shown = std::abs(gap) <= step ? gold : *shown + std::copysign(step, gap);
    label->SetText(base::Grouped(base::RoundToInt(*shown)));
}

}  // namespace game
