#include "engine/particles/ParticleSimulation.h"

namespace engine {
namespace {

Vec3 DrawEachAxis(float from, float to, RandomStream& random) {
    return Vec3{random.Range(from, to), random.Range(from, to), random.Range(from, to)};
}

}  // namespace

void ParticleSimulation::StartEmitting() {
    emitting = true;
    clock = -settings.delay;
    owed = 0.f;
    lastPosition.reset();
}

void ParticleSimulation::Add(const Particle& particle) {
    if (!Full() && particle.age < particle.lifetime) particles.push_back(particle);
}

void ParticleSimulation::Step(float seconds) {
    const ParticleFlow flow(settings, emitter);
    flow.Advance(particles, seconds);
    // Keeping the order keeps overlapping smoke from flickering.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) Emit(flow, seconds);
}

void ParticleSimulation::Emit(const ParticleFlow& flow, float seconds) {
    const Vec3 travel = emitter.Position() - lastPosition.value_or(emitter.Position());
    lastPosition = emitter.Position();
    const float from = std::max(clock, 0.f);
    clock += seconds;
    if (clock <= 0.f) return;

    const float to = settings.loop ? clock : std::min(clock, settings.duration);
    EmitBursts(from, to);
    EmitSteadily(flow, {travel, to - from});
    if (clock < settings.duration) return;

    emitting = settings.loop;
    clock = std::fmod(clock, settings.duration);
    if (emitting) EmitBursts(0.f, clock);
}

// Each is born where the entity was at its moment within the step, so that a fast emitter leaves an even trail.
void ParticleSimulation::EmitSteadily(const ParticleFlow& flow, const Trail& trail) {
    const float due = settings.rate * trail.seconds + settings.rateOverDistance * glm::length(trail.travel);
    if (due <= 0.f) return;
    for (owed += due; owed >= 1.f && !Full();) {
        owed -= 1.f;
        const float stepLeft = owed / due;
        Particle particle = Born();
        if (!settings.localSpace) particle.position -= trail.travel * stepLeft;
        flow.Advance({&particle, 1}, trail.seconds * stepLeft);
        Add(particle);
    }
    owed -= std::floor(owed);
}

void ParticleSimulation::EmitBursts(float from, float to) {
    for (const auto& [time, count] : settings.bursts) {
        if (time < from || time >= to) continue;
        for (int i = 0; i < count && !Full(); ++i) Add(Born());
    }
}

Particle ParticleSimulation::Born() {
    const auto [position, direction] = settings.shape.Draw(random);
    Particle particle{
        .position = position,
        .velocity = direction * settings.speed.Draw(random),
        .lifetime = settings.lifetime.Draw(random),
        .size = settings.size.Draw(random),
        .color = settings.color.Draw(random),
        .angles = settings.tumble ? DrawEachAxis(0.f, 360.f, random) : Axis::Forward * settings.roll.Draw(random),
        .spin = DrawEachAxis(-settings.tumbleRate, settings.tumbleRate, random),
    };
    particle.spin.z += settings.spin.Draw(random);
    if (!settings.localSpace) {
        particle.position = emitter.ToWorld(particle.position);
        particle.velocity = glm::mat3(emitter.WorldMatrix()) * particle.velocity;
    }
    return particle;
}

}  // namespace engine
