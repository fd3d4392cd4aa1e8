#include "game/world/town/WorldNameTag.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "engine/ui/kit/Widget.h"

namespace game {
namespace {

constexpr Vec2 TagSize{900.f, 120.f};
constexpr float MetresPerUnit = .01f;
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
    tag->SetLocalPosition(Axis::Up * height);
    tag->SetLocalScale(MetresPerUnit);

    AddLine(*tag, "Title", title, TitleSize, titleColor, LineOffset);
    if (!subtitle.empty()) AddLine(*tag, "Subtitle", subtitle, SubtitleSize, subtitleColor, -LineOffset);
}

void WorldNameTag::OnLateFrame() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!tag || !camera) return;
    tag->SetActive(glm::distance(tag->Position(), camera->Owner().Position()) < visibleDistance);
    // Along the camera's heading, which keeps the lines level at the sides of the picture too.
    const Vec3 away = camera->Owner().Forward();
    if (tag->ActiveSelf() && SquaredLength(Flat(away)) > .001f) tag->SetYaw(engine::YawOf(away));
}

}  // namespace game
