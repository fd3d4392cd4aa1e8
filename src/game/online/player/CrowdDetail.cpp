/*
 * Once a second, this counts the players around its owner and, when the verdict changes, switches
 * the renderers below the entity between full and reduced detail and toggles the simple shadows.
 */
#include "game/online/player/CrowdDetail.h"

#include "engine/render/renderers/Renderer.h"
#include "game/online/player/NetTamer.h"
#include "game/online/player/RemotePartner.h"
#include "game/online/room/NetPresence.h"

namespace game {
namespace {

/// More players than this within the radius are a crowd, until there are fewer than this.
constexpr int CrowdSize = 5;
constexpr float CrowdRadius = 20.f;
constexpr double CountSeconds = 1;
constexpr float PlainDetail = .4f;

}  // namespace

TIRVAST_COMPONENT(CrowdDetail);

void CrowdDetail::Describe(Fields& fields) {
    fields.Required("tamerShadow", tamerShadow);
    fields.Required("partnerShadow", partnerShadow);
    fields.Needs<NetTamer>(Owner());
    fields.Shown("plain", plain);
}

void CrowdDetail::OnFrame() {
    if (Time::Real() < nextCount) return;
    nextCount = Time::Real() + CountSeconds;
    if (InCrowd() == plain) return;
    plain = !plain;
    Apply();
}

void CrowdDetail::Apply() const {
    for (auto* renderer : Owner().GetAllInChildren<engine::Renderer>(Search::All))
        renderer->detail = plain ? PlainDetail : 1.f;
    tamerShadow->SetActive(plain);
    // The partner's shadow also needs a partner model, or it would lie on the ground with nobody
    // above it.
    partnerShadow->SetActive(plain && Owner().GetInChildren<RemotePartner>());
}

bool CrowdDetail::InCrowd() const {
    // The device's own player is never drawn plainly.
    if (Owner().Get<NetTamer>()->IsOwner()) return false;
    const auto near = std::ranges::count_if(NetPresence::Players(), [this](const NetTamer* player) {
        return FlatDistance(player->Owner().Position(), Owner().Position()) < CrowdRadius;
    });
    // Six near give true and four give false; at exactly five the last answer stands, so one
    // player crossing the edge does not switch the look back and forth.
    return near == CrowdSize ? plain : near > CrowdSize;
}

}  // namespace game
