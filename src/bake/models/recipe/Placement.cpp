/*
 * Turns a placement into a matrix, and a repetition into a flat list of copies. Rows of `repeat`
 * are set into each frame of `copies`, those into each spoke of `ring`, and the whole is then
 * reflected: a mirrored ring of 3 with 2 copies and a repeat of 4 makes 3 * 2 * 4 * 2 = 48. All
 * randomness comes from one stream, so the same seeds give the same copies.
 */
#include "bake/models/recipe/Placement.h"

#include "engine/math/RandomStream.h"

namespace bake {
namespace {

constexpr int MostCopies = 200;
constexpr int Seeds = 1'000'000;

Vec3 Spread(engine::RandomStream& random, const Vec3& reach) {
    Vec3 spread{};
    for (int axis = 0; axis < 3; ++axis) spread[axis] = random.Range(-reach[axis], reach[axis]);
    return spread;
}

}  // namespace

void Placement::Describe(Fields& fields) {
    fields.Optional("at", at);
    fields.Optional("turn", turn);
    fields.Optional("aim", aim);
    fields.Optional("scale", scale);
    // The product is zero as soon as one axis is. Negative scales pass.
    fields.Expect(scale.x * scale.y * scale.z != 0.f, "a scale cannot be zero");
}

Mat4 Placement::Matrix() const {
    // The turn is applied first and the tip towards `aim` second, so a turn about y spins a part
    // about its own axis.
    return engine::Compose(at, engine::FromToRotation(engine::Axis::Up, aim) * engine::Euler(turn), scale);
}

void Repetition::Jitter::Describe(Fields& fields) {
    fields.Optional("at", at);
    fields.Optional("turn", turn);
    fields.Optional("scale", scale);
    // Keeps the random factor above zero: at .9 it runs from .1 to 1.9, so no copy collapses or
    // flips.
    fields.Expect(std::abs(scale) < 1.f, "a jitter's scale is below 1");
    fields.Optional("shade", shade);
}

void Repetition::Describe(Fields& fields) {
    fields.Optional("mirror", mirror);
    CountField(fields, "ring", ring, 1, MostCopies);
    CountField(fields, "repeat", repeat, 1, MostCopies);
    fields.Optional("step", step);
    fields.Optional("copies", copies);
    fields.Optional("jitter", jitter);
    CountField(fields, "seed", seed, 0, Seeds);
}

std::vector<Repetition::Copy> Repetition::CopiesOf(const Placement& first, int outerSeed) const {
    engine::RandomStream random(static_cast<std::uint64_t>(outerSeed) * Seeds + seed);
    std::vector<Copy> all;
    const auto addRow = [&](const Mat4& frame) {
        Placement next = first;
        for (int count = 0; count < repeat; ++count) {
            // The jitter goes into a copy, while `next` advances by clean steps, so the offsets
            // don't add up along the row.
            Placement own = next;
            own.at += Spread(random, jitter.at);
            own.turn += Spread(random, jitter.turn);
            own.scale *= 1.f + random.Range(-jitter.scale, jitter.scale);
            const float shade = 1.f + random.Range(-jitter.shade, jitter.shade);
            // The order of the draws is part of the result. One more or one fewer changes each
            // copy that follows.
            all.push_back({frame * own.Matrix(), false, shade, random.Range(0, Seeds)});
            next = {next.at + step.at, next.turn + step.turn, next.scale * step.scale, next.aim};
        }
    };
    for (int spoke = 0; spoke < ring; ++spoke) {
        // A ring of 4 stands at 0, 90, 180 and 270 degrees.
        const Mat4 round = Placement{.turn = {0.f, 360.f * spoke / ring, 0.f}}.Matrix();
        if (copies.empty()) addRow(round);
        for (const Placement& copy : copies) addRow(round * copy.Matrix());
    }

    const Mat4 reflection = Placement{.scale = {-1.f, 1.f, 1.f}}.Matrix();
    // The count is taken before the list grows, or the loop would reflect its own reflections.
    // Each twin keeps the shade and seed of its original, jitter included.
    for (std::size_t index = 0, count = mirror ? all.size() : 0; index < count; ++index)
        all.push_back({reflection * all[index].matrix, true, all[index].shade, all[index].seed});
    return all;
}

}  // namespace bake
