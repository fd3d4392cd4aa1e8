/*
 * Builds a small set with a turntable, lamps and a camera, and draws one costumed figure at a time
 * into a texture for the interface. Show places a costume on its first request, keeps it for later
 * ones, and moves the camera to fit its height. The camera's enabled state serves as the switch
 * for the whole stage, so OnFrame turns nothing while it is off. Show has to come before Cheer,
 * which acts on the current figure.
 */
#include "game/world/boot/character/CharacterPreviewStage.h"

#include "engine/animation/Animator.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/renderers/Renderer.h"
#include "game/presentation/characters/CostumeDef.h"

namespace game {
namespace {

constexpr Vec3 StagePosition{0.f, -600.f, 0.f};
constexpr engine::Pixels PictureSize{768, 1024};
constexpr int Samples = 2;
constexpr float FieldOfView = 24.f, NearPlane = .1f, FarPlane = 30.f;
constexpr Color Ambient{.52f, .52f, .58f};

constexpr float SpinDegreesPerSecond = 20.f;
constexpr float RestAfterDrag = 1.2f;

constexpr float LeastHeight = .6f;
/// As shares of the figure's height: how much the camera sees above and below its middle, and how far above it stands.
constexpr float HalfView = .66f, CameraLift = .03f;

struct Lamp {
    const char* name;
    float pitch, yaw;
    Color color;
    float intensity;
};

constexpr Lamp Lamps[] = {
    {"Key", 32.f, -32.f, {1.f, .95f, .86f}, 1.25f},
    {"Rim", 18.f, 150.f, {.65f, .78f, 1.f}, .7f},
};

void AddLamp(Entity& stage, const Lamp& lamp) {
    auto& light = stage.CreateChild(lamp.name).Add<engine::Light>();
    light.Owner().SetLocalRotation(Euler(lamp.pitch, lamp.yaw, 0.f));
    light.type = engine::LightType::Directional;
    light.color = lamp.color;
    light.intensity = lamp.intensity;
}

}  // namespace

TIRVAST_COMPONENT(CharacterPreviewStage);

void CharacterPreviewStage::Describe(Fields& fields) {
    fields.Required("sharedController", sharedController);
    fields.Shown("yaw", yaw);
}

void CharacterPreviewStage::OnCreate() {
    Owner().SetPosition(StagePosition);
    pivot = Owner().CreateChild("Turntable");

    cam = Owner().CreateChild("PreviewCamera").Add<engine::Camera>();
    cam->target = std::make_shared<engine::RenderTexture>(PictureSize, Samples);
    cam->clear = engine::Camera::Clear::Color;
    cam->background = Color::Clear;
    cam->fieldOfView = FieldOfView;
    cam->nearPlane = NearPlane;
    cam->farPlane = FarPlane;
    // Has to follow the creation of the camera, since the camera is what it switches.
    SetActive(false);

    for (const Lamp& lamp : Lamps) AddLamp(Owner(), lamp);
    engine::Environment::Current().ambient = engine::AmbientLight::Flat(Ambient);
}

void CharacterPreviewStage::OnFrame() {
    // It waits for its audience, so that the figure is first seen from the front.
    if (!cam->Enabled()) return;
    idle += Time::RealDelta();
    // Drag sets idle back to zero, so the spin resumes 1.2 seconds after the last drag. At 20
    // degrees a second a full turn takes 18 seconds.
    if (idle > RestAfterDrag) yaw += SpinDegreesPerSecond * Time::RealDelta();
    pivot->SetYaw(yaw);
}

void CharacterPreviewStage::Show(const CostumeDef& costume) {
    if (current) current->SetActive(false);
    // The lookup adds an empty entry for a new id, and the null model then tells that the costume
    // has still to be placed and measured.
    auto& [model, atRest] = cache[costume.id];
    if (!model) {
        model = costume.Place(*pivot, sharedController);
        for (const auto* renderer : model->GetAllInChildren<engine::Renderer>())
            atRest.Include(renderer->WorldBounds());
    }
    current = model;
    current->SetActive(true);
    Frame(atRest);
}

void CharacterPreviewStage::Cheer() {
    current->GetInChildren<engine::Animator>()->SetTrigger("Dance");
}

void CharacterPreviewStage::Drag(float degrees) {
    idle = 0.f;
    yaw += degrees;
}

void CharacterPreviewStage::Frame(const engine::Bounds& figure) {
    // Without bounds there is nothing to fit, and the camera stays where it was.
    if (figure.Empty()) return;
    const float height = std::max(figure.Size().y, LeastHeight);
    // Only the vertical centre comes from the figure. The camera aims at the turntable's axis, so
    // an outstretched arm does not shift the picture sideways.
    const Vec3 middle{StagePosition.x, figure.Center().y, StagePosition.z};
    // Half the view is .66 of the height, and the tangent of half the angle turns that into a
    // distance. A figure 1.6 tall gives 1.056 / tan(12°), or about 4.97.
    const float distance = HalfView * height / std::tan(engine::Radians(FieldOfView / 2));
    cam->Owner().SetPosition(middle + Vec3(0.f, CameraLift * height, -distance));
    cam->Owner().LookAt(middle);
}

}  // namespace game
