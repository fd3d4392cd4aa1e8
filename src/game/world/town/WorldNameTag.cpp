#include "game/world/town/WorldNameTag.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "engine/ui/kit/Widget.h"

namespace game {
namespace {

constexpr Vec2 TagSize{900.f, 120.f};
constexpr float MetresPerUnit = .01f;
/// A tag hangs this much nearer the camera than it seems to, so that no awning or bunting cuts through it.
constexpr float Lead = 3.5f;
/// Nearer than this it looms no larger.
constexpr float FullSizeFrom = 16.f;
constexpr int SortingOrder = 5;
constexpr float TitleSize = 44.f, SubtitleSize = 28.f, LineOffset = 22.f;
constexpr engine::Outline Edge{Color::Black.WithAlpha(.9f), 3.f};

void AddLine(Entity& tag, std::string name, std::string_view text, float size, const Color& color, float y) {
    engine::Widget(tag).AddLabel(std::move(name), {engine::Anchor::Center, {0.f, y}, {TagSize.x, 1.5f * size}}, text,
                                 {.size = size, .color = color, .wrap = false, .outline = Edge});
}

}  // namespace

TIRVAST_COMPONENT(WorldNameTag);

void WorldNameTag::Describe(Fields& fields) {
    fields.Optional("title", title);
    fields.Optional("subtitle", subtitle);
    fields.Optional("height", height);
    fields.Optional("visibleDistance", visibleDistance);
    fields.Optional("titleColor", titleColor);
    fields.Optional("subtitleColor", subtitleColor);
}

void WorldNameTag::OnStart() {
    tag = Owner().CreateChild("NameTag");
    tag->Add<engine::WorldCanvas>().sortingOrder = SortingOrder;
    engine::UiRect::Of(*tag).Place(engine::Sized(TagSize.x, TagSize.y));

    AddLine(*tag, "Title", title, TitleSize, titleColor, LineOffset);
    if (!subtitle.empty()) AddLine(*tag, "Subtitle", subtitle, SubtitleSize, subtitleColor, -LineOffset);
}

void WorldNameTag::OnLateFrame() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!tag || !camera) return;
    const Entity& eye = camera->Owner();
    const Vec3 toSpot = Owner().Position() + Axis::Up * height - eye.Position();
    const float distance = glm::length(toSpot);
    tag->SetActive(distance > Lead && distance < visibleDistance);
    if (!tag->ActiveSelf()) return;

    const float share = 1.f - Lead / distance;
    tag->SetPosition(eye.Position() + toSpot * share);
    tag->SetLocalScale(MetresPerUnit * share * std::min(distance / FullSizeFrom, 1.f));
    // Parallel to the picture, so that words do not lean at its sides.
    tag->SetRotation(eye.Rotation());
}

}  // namespace game
