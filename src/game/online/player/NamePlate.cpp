/*
 * Builds a world-space canvas over a player's head with a name label and a speech bubble, then
 * hides it from 30 metres on or turns it to match the camera. The bubble hangs below the plate in
 * the hierarchy, so hiding the plate hides the words too. A default-made plate holds no entities,
 * so one made from a root has to be assigned before the other methods are called.
 */
#include "game/online/player/NamePlate.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "game/online/chat/SpeechBubble.h"

namespace game {
namespace {

// At .01 metres per unit, the 700 by 80 plate is 7 metres wide and .8 high, before any scale of
// the root.
constexpr float Height = 2.25f, MetresPerUnit = .01f, VisibleDistance = 30.f;
constexpr int SortingOrder = 5;
constexpr Vec2 PlateSize{700.f, 80.f}, NameSize{700.f, 60.f}, BubbleFoot{0.f, 40.f};
constexpr Color NameColor{.62f, .9f, 1.f}, PartyColor{.55f, 1.f, .6f}, Paper{1.f, 1.f, 1.f, .93f};
constexpr engine::LabelLook NameLook{
    .size = 38.f, .color = NameColor, .wrap = false, .rich = false, .outline = {Color::Black.WithAlpha(.9f), 3.f}};

}  // namespace

NamePlate::NamePlate(Entity& root) : plate(root.CreateChild("NamePlate")) {
    plate->Add<engine::WorldCanvas>().sortingOrder = SortingOrder;
    engine::UiRect::Of(*plate).Place(engine::Sized(PlateSize.x, PlateSize.y));
    plate->SetLocalPosition(Axis::Up * Height);
    plate->SetLocalScale(MetresPerUnit);

    const engine::Widget canvas(*plate);
    nameText = *canvas.AddLabel("Name", {engine::Anchor::Center, {}, NameSize}, "", NameLook);
    // Its own canvas, so that no other player's plate covers it, while the plates still share their draws.
    Entity& words = plate->CreateChild("Words");
    words.Add<engine::WorldCanvas>().sortingOrder = SpeechBubble::SortingOrder;
    bubble = SpeechBubble::Create(engine::Widget(words), BubbleFoot, Paper);
}

void NamePlate::SetName(const std::string& name) const {
    nameText->SetText(name.empty() ? Loc::T("เทมเมอร์", "Tamer") : name);
}

void NamePlate::SetPartyMark(bool inMyParty) const {
    nameText->color = inMyParty ? PartyColor : NameColor;
}

void NamePlate::Bubble(std::string_view line) const {
    bubble->Show(line);
}

void NamePlate::FaceCamera() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // Set before Shown() reads it, so a plate coming back into range is turned in the same frame.
    plate->SetActive(glm::distance(plate->Position(), camera->Owner().Position()) < VisibleDistance);
    // Parallel to the picture, so that words do not lean at its sides.
    if (Shown()) plate->SetRotation(camera->Owner().Rotation());
}

}  // namespace game
