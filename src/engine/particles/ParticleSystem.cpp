#include "engine/particles/ParticleSystem.h"

#include "engine/fields/Fields.h"
#include "engine/particles/ParticleGeometry.h"
#include "engine/platform/Time.h"
#include "engine/scene/World.h"

namespace engine {

TIRVAST_COMPONENT(ParticleSystem);

/// The service that steps the systems that are awake.
class ParticleSystem::Stepper {
public:
    std::vector<Ref<ParticleSystem>> systems;
    /// Apart from the game's random numbers, so that what is shown never changes what happens.
    RandomStream seeds{0};
    /// Keeps its memory from one system and picture to the next.
    Triangles quads;

private:
    void Step() {
        if (Time::Delta() <= 0.f) return;
        for (ParticleSystem* system : systems) {
            if (!system) continue;
            system->simulation->Step(Time::Delta());
            system->awake = system->Emitting() || !system->Particles().empty();
        }
        std::erase_if(systems, [](const ParticleSystem* system) { return !system || !system->awake; });
    }

    base::Subscription stepping = World::Current().At(FramePhase::Particles).Subscribe([this] { Step(); });
};

void ParticleSystem::Play() {
    if (ActiveAndEnabled() && !Emitting()) Wake().StartEmitting();
}

void ParticleSystem::StopEmitting() {
    if (simulation) simulation->StopEmitting();
}

void ParticleSystem::Clear() {
    if (simulation) simulation->Clear();
}

void ParticleSystem::Emit(const Particle& particle) {
    if (ActiveAndEnabled()) Wake().Add(particle);
}

ParticleSimulation& ParticleSystem::Wake() {
    if (std::exchange(awake, true)) return *simulation;
    Stepper& stepper = Service<Stepper>();
    stepper.systems.emplace_back(this);
    return simulation ? *simulation : simulation.emplace(settings, Owner(), stepper.seeds.Bits());
}

Bounds ParticleSystem::WorldBounds() const {
    return awake ? ParticleGeometry(settings, look, Owner()).BoundsOf(Particles()) : Bounds{};
}

void ParticleSystem::Submit(DrawList& list) {
    const ParticleGeometry geometry(settings, look, Owner());
    if (look.mode != ParticleLook::Mode::Mesh) {
        Triangles& quads = Service<Stepper>().quads;
        quads.Clear();
        geometry.AddQuads(Particles(), list.Eye(), quads);
        list.Add(*this, quads);
    } else if (look.mesh) {
        list.Add(*this, *look.mesh, geometry.Instances(Particles()));
    }
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("playOnEnable", playOnEnable);
    settings.Describe(fields);
    look.Describe(fields);
    fields.Shown("emitting", Emitting());
    fields.Shown("particles", Particles().size());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    StopEmitting();
    Clear();
}

}  // namespace engine
