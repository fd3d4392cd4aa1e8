/*
 * Builds a small film set under one rig entity: a holder for the figure, a camera that draws into
 * its own texture, and the lamps. Create sets up these fixed parts once. CopyTamer then fills the
 * holder with a posed copy, and MeshBounds measures what stands there, so it has to come after the
 * copy. LookKey needs no stage and lets a caller tell when a new copy is due.
 */
#include "game/ui/figure/TamerStage.h"

#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "game/presentation/characters/TamerAppearance.h"
#include "game/presentation/characters/TamerFace.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

/// The camera sees this layer alone, which keeps the sun and the moon off the stage.
constexpr int StageLayer = 30;
/// With no sun, the lamps have to do its work.
constexpr float LampGain = 3.5f;
constexpr int Samples = 4;

void MoveToStageLayer(Entity& root) {
    root.ForEachInTree([](Entity& entity) { entity.layer = StageLayer; });
}

}  // namespace

TamerStage& TamerStage::Create(const Setup& setup) {
    Entity& rig = Entity::Create(std::string(setup.name) + "Rig");
    rig.SetPosition(setup.position);
    auto& stage = rig.Add<TamerStage>();
    stage.holder = rig.CreateChild("Holder");

    engine::Camera& cam = rig.CreateChild("Camera").Add<engine::Camera>();
    cam.target = std::make_shared<engine::RenderTexture>(setup.pictureSize, Samples);
    cam.clear = engine::Camera::Clear::Color;
    cam.background = Color::Clear;
    cam.fog = cam.shadows = false;
    cam.layers = 1u << StageLayer;
    cam.fieldOfView = setup.fieldOfView;
    cam.nearPlane = setup.nearPlane;
    cam.farPlane = setup.farPlane;
    stage.cam = cam;

    for (const Lamp& lamp : setup.lamps) {
        auto& light = rig.CreateChild("Light").Add<engine::Light>();
        light.Owner().SetLocalPosition(lamp.position);
        light.range = setup.lampRange;
        light.intensity = lamp.intensity * LampGain;
        light.color = lamp.color;
    }
    // Comes after the children are made, because only entities already in the tree get the layer.
    // CopyTamer does the same for each figure it adds later.
    MoveToStageLayer(rig);
    return stage;
}

std::string TamerStage::LookKey() {
    const auto* look = World::Current().Find<TamerAppearance>();
    std::string key = look && look->Current() ? look->Current()->id : "-";
    if (const SaveSession* session = SaveSession::Instance()) {
        // The look "a" with the items "x" and "y" gives "a|x|y". The order counts too, so "a|y|x"
        // is another key.
        for (const std::string& itemId : session->Bag.Equipped()) key += "|" + itemId;
    }
    return key;
}

Entity* TamerStage::CopyTamer() {
    // Walks a copy of the list, since destroying a child changes the original. The old figure must
    // be gone before MeshBounds walks the holder. This also happens when no tamer is found, which
    // leaves the stage empty.
    for (Entity* old : std::vector(holder->Children())) old->DestroyNow();
    const auto* look = World::Current().Find<TamerAppearance>();
    if (!look || !look->CurrentAnimator()) return nullptr;

    Entity& copy = look->CurrentAnimator()->Owner().Copy(holder);
    // Drops the turn the tamer has in the world, so that the holder's yaw alone decides where the
    // figure faces.
    copy.SetLocalRotation(engine::NoRotation);
    MoveToStageLayer(copy);
    TamerFace::Calm(copy);
    engine::Animator& animator = *copy.Get<engine::Animator>();
    animator.animateUnseen = true;
    // Poses the copy now, so that a caller can measure it within the same frame.
    animator.Evaluate();
    return &copy;
}

engine::Bounds TamerStage::MeshBounds() const {
    engine::Bounds bounds;
    for (const auto* renderer : holder->GetAllInChildren<engine::Renderer>()) {
        if (const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(renderer)) {
            // Takes the vertices as the current pose places them, so the bounds follow the figure
            // itself. Other renderers add their whole box, and an empty holder gives empty bounds.
            for (const Vec3& point : skinned->PosedPositions()) bounds.Include(point);
        } else {
            bounds.Include(renderer->WorldBounds());
        }
    }
    return bounds;
}

}  // namespace game
