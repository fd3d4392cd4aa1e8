/*
 * Fetches the library asset through a holder kept by `Service` and hands out its materials by enum
 * value. Names and slots are paired by position alone, so `VfxMaterial` and `Names` must keep the
 * same order.
 */
#include "game/presentation/effects/toolkit/VfxLibrary.h"

namespace game {
namespace {

struct LoadedLibrary {
    std::shared_ptr<VfxLibrary> library = Assets::Find<VfxLibrary>("VfxLibrary");
};

}  // namespace

const VfxLibrary* VfxLibrary::Instance() {
    return Service<LoadedLibrary>().library.get();
}

std::shared_ptr<engine::Material> VfxLibrary::Of(VfxMaterial material) {
    return Instance() ? Instance()->materials[std::to_underlying(material)] : nullptr;
}

void VfxLibrary::Describe(Fields& fields) {
    for (std::size_t slot = 0; slot < Names.size(); ++slot) fields.Required(Names[slot], materials[slot]);
}

}  // namespace game
