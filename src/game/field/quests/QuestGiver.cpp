/*
 * Floats a sign over a townsperson and passes on the wish to talk. Each late frame asks
 * QuestService for the state of this npcId, which decides whether the sign is shown, its text and
 * its colour. Talk tells the server first and then raises OpenRequested with this giver.
 */
#include "game/field/quests/QuestGiver.h"

#include "base/Lists.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "game/account/ServerSync.h"
#include "game/field/quests/QuestService.h"

namespace game {
namespace {

constexpr Color AvailableColor{1.f, .85f, .2f}, RewardColor{.55f, .85f, 1.f};
constexpr float BobHeight = .08f, BobRate = 3.f;

}  // namespace

TIRVAST_COMPONENT(QuestGiver);

void QuestGiver::Describe(Fields& fields) {
    fields.Required("npcId", npcId);
    fields.Expect(base::Contains(core::QuestCatalog::Npcs, npcId), "no quest knows this npcId");
    fields.Optional("markerHeight", markerHeight);
}

void QuestGiver::OnCreate() {
    marker = Owner().CreateChild("QuestMarker").Add<engine::TextMesh>();
    marker->fontSize = 120.f;
    marker->characterSize = .06f;
    marker->bold = true;
    marker->outline = {Color::Hex(0x3B2414), 10.f};
    // Hidden until the first OnLateFrame has asked for the state.
    marker->Owner().SetActive(false);
}

void QuestGiver::OnLateFrame() {
    const QuestMarker state = QuestService::NpcMarker(npcId);
    Entity& sign = marker->Owner();
    sign.SetActive(state != QuestMarker::None);
    if (state == QuestMarker::None) return;

    const bool reward = state == QuestMarker::RewardReady;
    marker->SetText(reward ? "?" : "!");
    marker->color = reward ? RewardColor : AvailableColor;
    // With the default height of 2.4 the sign bobs between 2.32 and 2.48, about once every two
    // seconds.
    sign.SetLocalPosition({0.f, markerHeight + BobHeight * std::sin(BobRate * Time::Now()), 0.f});
    // Looks along the line from camera to sign, so the text stays readable from wherever it is
    // seen. It uses the position set just above; without a main camera the rotation stays as it
    // was.
    if (const auto* camera = engine::Camera::Main())
        sign.SetRotation(engine::LookRotation(sign.Position() - camera->Owner().Position()));
}

std::string QuestGiver::DisplayName() const {
    return core::QuestCatalog::NpcName(npcId);
}

void QuestGiver::Talk() {
    ServerSync::Simple("talk", "npc", npcId);
    OpenRequested.Raise(*this);
}

}  // namespace game
