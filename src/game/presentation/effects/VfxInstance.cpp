/*
 * Times, starts and stops one built effect, whose instance is reused from play to play.
 */
#include "game/presentation/effects/VfxInstance.h"

#include "game/presentation/effects/toolkit/FxMesh.h"
#include "game/presentation/effects/toolkit/Ps.h"

namespace game {

void VfxInstance::OnCreate() {
    for (const auto* system : Owner().GetAllInChildren<engine::ParticleSystem>(Search::All)) {
        const engine::ParticleSettings& settings = system->settings;
        manual |= settings.loop;
        // The effect lasts as long as its slowest part: a delay of .1, emission for .5 and
        // lifetimes up to .8 make 1.4 seconds.
        duration = std::max(duration, settings.delay + settings.duration + settings.lifetime.to);
    }
    for (const auto* mesh : Owner().GetAllInChildren<FxMesh>(Search::All))
        duration = std::max(duration, mesh->TotalTime());
}

void VfxInstance::Play() {
    Owner().SetActive(true);
    // Finish may have left the meshes hidden after the last play.
    ShowMeshes(true);
    Ps::PlayAll(Owner());
    endAt = Time::Now() + duration;
}

void VfxInstance::SetLine(float length) {
    constexpr float Shortest = .1f;
    for (auto* system : Owner().GetAllInChildren<engine::ParticleSystem>()) {
        if (!system->Owner().name.starts_with("line")) continue;
        // The shape is centred on its position, so a length of 4 puts it at 2 and it spans 0 to 4.
        // A pooled effect keeps the length last set.
        system->settings.shape.position = Axis::Forward * (length / 2.f);
        system->settings.shape.scale.z = std::max(length, Shortest);
    }
}

void VfxInstance::Finish() {
    Ps::StopAll(Owner());
    ShowMeshes(false);
}

void VfxInstance::ShowMeshes(bool shown) {
    for (auto* mesh : Owner().GetAllInChildren<FxMesh>(Search::All)) mesh->Owner().SetActive(shown);
}

}  // namespace game
