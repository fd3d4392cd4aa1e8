/*
 * Keeps timed effects by their end time on the caller's clock. Reads skip expired effects by
 * themselves, so pruning only trims the list.
 */
#include "core/combat/StatusSet.h"

#include "base/Lists.h"

namespace core {

// Removing the old effect first keeps one per kind, so a repeat never multiplies twice.
void StatusSet::Apply(const StatusPreset& preset, double now) {
    Remove(preset.kind);
    effects.push_back({preset, preset.seconds + now});
}

bool StatusSet::Remove(StatusKind kind) {
    return std::erase_if(effects, [&](const Effect& effect) { return effect.kind == kind; }) > 0;
}

bool StatusSet::Prune(double now) {
    return std::erase_if(effects, [&](const Effect& effect) { return now >= effect.endsAt; }) > 0;
}

double StatusSet::Remaining(StatusKind kind, double now) const {
    const Effect* effect = base::Find(effects, kind, &Effect::kind);
    return effect ? std::max(0., effect->endsAt - now) : 0;
}

// Different kinds stack: Cheer and Hex together give an attack of 1.3 * 0.75 = 0.975. With no live
// effect the result is 1.
double StatusSet::Product(double StatusPreset::* factor, double now) const {
    double product = 1;
    for (const Effect& effect : effects) {
        if (now < effect.endsAt) product *= effect.*factor;
    }
    return product;
}

}  // namespace core
