/*
 * Keeps a small scene with a camera, a sun and a round lawn, and photographs one model at a time
 * in it. Show has to come first, as it makes the figure and the rig that the other calls work on.
 * Pose and Express then change the figure, PosedBounds measures it as it stands, and Take frames a
 * shot, renders it and returns a PNG.
 */
#include "bake/sheets/Studio.h"

#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/resources/Primitives.h"

namespace bake {

using namespace engine;

namespace {

constexpr float FieldOfView = 22.f;
constexpr float Margin = 1.1f;
constexpr int Samples = 4;
constexpr Color Backdrop = Color::Hex(0xC4E2F5), Lawn = Color::Hex(0x9FCB7A), Sunlight = Color::Hex(0xFFF4DE);
/// The sun stands over the camera's shoulder.
constexpr float SunPitch = 38.f, SunAside = 35.f;

// Turns coverage into ink: alpha 255 gives black, alpha 0 white, and a smoothed edge of 128 gives
// grey 127. Every pixel ends up opaque.
void Blacken(Image& image) {
    for (std::size_t pixel = 0; pixel < image.bytes.size(); pixel += 4) {
        std::fill_n(&image.bytes[pixel], 3, 255 - image.bytes[pixel + 3]);
        image.bytes[pixel + 3] = 255;
    }
}

}  // namespace

Studio::Studio(int pictureSize)
    : camera(Entity::Create("Camera").Add<Camera>()), sun(Entity::Create("Sun")), floor(Entity::Create("Floor")) {
    // Pictures are taken by calling Render in Take, not by the camera's own turn in a frame.
    camera->SetEnabled(false);
    camera->target = std::make_shared<RenderTexture>(Pixels(pictureSize), Samples);
    camera->fieldOfView = FieldOfView;
    camera->clear = Camera::Clear::Color;

    auto& light = sun->Add<Light>();
    light.type = LightType::Directional;
    light.color = Sunlight;
    light.shadows = true;

    auto& lawn = floor->Add<MeshRenderer>(MeshOf(Primitive::Cylinder), Material::Create("Lit"));
    lawn.material->Set("_BaseColor", Lawn);
    lawn.material->Set("_Rim", 0.f);
    lawn.castShadows = false;
}

void Studio::Show(const std::shared_ptr<Model>& model) {
    // Gone at once, so that it cannot stand in the next model's pictures.
    if (figure) figure->DestroyNow();
    figure = Entity::Create("Figure");
    BuildModel(model, *figure);
    rig = std::make_unique<Rig>(*figure, model.get());

    const Bounds bounds = model->RestBounds();
    // The lawn is wider than the model's diagonal, so the model stays on it however it is turned:
    // a size of 1 by 2 by 2 has a diagonal of 3 and gets 3.6. Lowering the disc by half its height
    // puts its top, not its middle, under the feet.
    const float width = glm::length(bounds.Size()) * 1.2f, halfHeight = width * .002f;
    floor->SetLocalScale({width, halfHeight, width});
    floor->SetLocalPosition(Flat(bounds.Center()) - Axis::Up * halfHeight);
}

// The clip may come from another model, which is why it is bound to this rig first. Starting from
// the reset pose keeps anything of the last clip out, and without a clip the figure is left in
// that pose.
void Studio::Pose(const Model& source, const AnimationClip* clip, float seconds) {
    const auto bound = clip ? std::optional(rig->Bind(source, *clip)) : std::nullopt;
    rig->ResetPose();
    if (bound) rig->MixIn(*bound, seconds, 1.f);
    rig->ApplyPose();
}

// A name that no mesh has sets every shape to zero.
void Studio::Express(std::string_view blendShape) {
    for (auto* renderer : figure->GetAllInChildren<SkinnedMeshRenderer>()) {
        for (const BlendShape& shape : renderer->mesh->blendShapes)
            renderer->SetBlendShapeWeight(shape.name, shape.name == blendShape ? 100.f : 0.f);
    }
}

// Skinned meshes are measured by their posed vertices, so a raised arm counts; other renderers
// give their own world bounds. An empty name takes in the whole figure.
Bounds Studio::PosedBounds(std::string_view mesh) const {
    Bounds bounds;
    for (const Renderer* renderer : figure->GetAllInChildren<Renderer>()) {
        if (!mesh.empty() && renderer->Owner().name != mesh) continue;
        if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
            for (const Vec3& position : skinned->PosedPositions()) bounds.Include(position);
        } else {
            bounds.Include(renderer->WorldBounds());
        }
    }
    return bounds;
}

std::string Studio::Take(const Shot& shot) {
    // The half turn puts the camera in front of the model, looking back at it, when yaw is 0.
    const Quat heading = Euler(shot.pitch, 180.f + shot.yaw, 0.f);
    const Vec3 size = shot.subject.Size();
    // The diagonal makes room for corners that swing out as the view turns. A size of 1 by 2 by 1
    // gives max(2, 1.81) * 1.1 = 2.2, and half of that over tan(11°) puts the camera about 5.7
    // away.
    const float span = std::max({size.x, size.y, size.z, .74f * glm::length(size)}) * Margin;
    const float distance = span / 2.f / std::tan(Radians(FieldOfView / 2.f));
    camera->Owner().SetRotation(heading);
    camera->Owner().SetPosition(shot.subject.Center() - heading * Axis::Forward * distance);
    // Both planes follow the distance, so tiny and huge models fit between them alike.
    camera->nearPlane = distance / 4.f;
    camera->farPlane = distance * 2.5f;
    camera->background = shot.silhouette ? Color::Clear : Backdrop;
    // The sun turns with the camera's yaw, so each side of the model is lit the same way.
    sun->SetRotation(Euler(SunPitch, 180.f + shot.yaw + SunAside, 0.f));
    // Blacken goes by alpha, so a lawn left in the picture would turn black along with the figure.
    floor->SetActive(!shot.silhouette);

    camera->Render();
    Image picture = Graphics::Current()->ReadPicture(*camera->target);
    if (shot.silhouette) Blacken(picture);
    return picture.ToPng();
}

}  // namespace bake
