/*
 * Shows the player's own sent line over their tamer. Show finds or makes a single holder under the
 * tamer and passes the text to its SpeechBubble, while OnLateFrame keeps the canvas parallel to
 * the camera's view.
 */
#include "game/online/chat/SelfBubble.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "game/field/movement/TamerMotor.h"
#include "game/state/ChatDisplay.h"

namespace game {
namespace {

constexpr float Height = 1.95f, MetresPerUnit = .01f;
constexpr Color Paper{1.f, .97f, .86f, .95f};

}  // namespace

void SelfBubble::Show(std::string_view message) {
    const TamerMotor* tamer = TamerMotor::Find();
    if (!tamer || !ChatDisplay::ShowBubbles()) return;
    auto* holder = tamer->Owner().GetInChildren<SelfBubble>();
    // The bubble is made in OnCreate, which must therefore have run by the time it is used below.
    if (!holder) holder = &tamer->Owner().CreateChild("~SelfBubble").Add<SelfBubble>();
    holder->bubble->Show(message);
}

void SelfBubble::OnCreate() {
    Owner().Add<engine::WorldCanvas>().sortingOrder = SpeechBubble::SortingOrder;
    engine::UiRect::Of(Owner()).Place(engine::Sized(700, 80));
    Owner().SetLocalPosition(Axis::Up * Height);
    // The 700 by 80 canvas becomes 7 by 0.8 metres under an unscaled tamer.
    Owner().SetLocalScale(MetresPerUnit);
    bubble = SpeechBubble::Create(engine::Widget(Owner()), {}, Paper);
}

void SelfBubble::OnLateFrame() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera && bubble->Owner().ActiveSelf()) Owner().SetRotation(camera->Owner().Rotation());
}

}  // namespace game
