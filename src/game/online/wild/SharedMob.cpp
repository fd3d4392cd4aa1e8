/*
 * Keeps the account of a monster: who hit it, who holds it, and which state was taken last.
 * `Credit` fills the set that `Pays` reads at the death, and `WatchLife` empties it when the next
 * life begins. A remote capture goes through `Freeze` and `Capture`.
 */
#include "game/online/wild/SharedMob.h"

#include "game/field/wild/Capturable.h"
#include "game/online/player/NetTamer.h"
#include "game/online/room/NetPresence.h"

namespace game {
namespace {

constexpr float PartyShareRange = 25.f;
/// Smaller changes are not worth sending.
constexpr float LeastSquaredMove = .02f, LeastTurn = 4.f;

}  // namespace

void SharedMob::WatchLife() {
    const bool alive = Alive();
    // Goes on only at the step from dead to alive.
    if (std::exchange(wasAlive, alive) || !alive) return;
    credit.clear();
    capturedBy = net::Nobody;
}

std::optional<MobState> SharedMob::TakeState(bool always) {
    const MobState now{
        .id = id,
        .pos = monster->Position(),
        .yaw = static_cast<std::int16_t>(base::RoundToInt(monster->Owner().Yaw())),
        .hp = monster->Hp(),
        .flags =
            static_cast<std::uint8_t>((Alive() ? MobState::Alive : 0) | (monster->IsCaptive ? MobState::Capturing : 0)),
    };
    // Measured from the last state taken, not the last frame, so slow steps add up until they pass
    // about .14 units.
    const bool moved = SquaredLength(now.pos - sent.pos) > LeastSquaredMove ||
                       std::abs(engine::DeltaAngle(now.yaw, sent.yaw)) > LeastTurn;
    if (!always && now.flags == sent.flags && now.hp == sent.hp && !(moved && Alive())) return std::nullopt;
    return sent = now;
}

bool SharedMob::Pays(ClientId client) const {
    if (credit.contains(client)) return true;
    const NetTamer* player = NetPresence::PlayerOf(client);
    // Without this, two players outside a party would pass as mates, since both ids are empty.
    if (!player || player->PartyId().empty()) return false;
    if (glm::distance(player->Owner().Position(), monster->Position()) > PartyShareRange) return false;
    return std::ranges::any_of(credit, [&](ClientId hitter) {
        const NetTamer* mate = NetPresence::PlayerOf(hitter);
        return mate && mate->PartyId() == player->PartyId();
    });
}

void SharedMob::Freeze(ClientId by, bool on) {
    auto* capturable = monster->Owner().Get<Capturable>();
    const bool free = capturable && Alive() && !capturable->BeingCaptured();
    // With no holder nothing is theirs, so `Thaw` is harmless then. A holder is set only where
    // `capturable` was found.
    const bool theirs = by == frozenBy && by != net::Nobody;
    if (on ? !free : !theirs) return;
    frozenBy = on ? by : net::Nobody;
    capturable->SetCapturing(on);
}

void SharedMob::Capture(ClientId by) {
    if (monster->IsDead()) return;
    // Must be known before the kill, as `AnnounceDeath` leaves the capturer out.
    capturedBy = by;
    monster->Kill();
}

// This device and the capturer's have seen the death themselves, and have paid.
void SharedMob::AnnounceDeath() {
    std::vector<ClientId> credited;
    for (const NetTamer* player : NetPresence::Players()) {
        const ClientId client = player->OwnerClient();
        if (!player->IsOwner() && client != capturedBy && Pays(client)) credited.push_back(client);
    }
    NetPresence::Me()->SendMobDied(id, credited);
    // Marks the death now, so that the next `WatchLife` to find it alive clears the account.
    wasAlive = false;
    Thaw();
}

bool SharedMob::Alive() const {
    return monster->Owner().ActiveSelf() && !monster->IsDead();
}

}  // namespace game
