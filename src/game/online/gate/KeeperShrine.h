#pragma once

#include "engine/render/Light.h"
#include "engine/text/TextMesh.h"
#include "game/boss/BossDungeon.h"

namespace game {

/// What is seen of the Rift Keeper: a crystal that floats over a dais, before a turning sigil.
class KeeperShrine final : public Component {
public:
    explicit KeeperShrine(const BossDungeon::Def& dungeon) : def(dungeon) {}

    void OnCreate() override;
    void OnFrame() override;

private:
    void BuildStonework();
    void BuildCrystals();

    const BossDungeon::Def& def;
    Ref<Entity> crystal, sigil, orbitA, orbitB;
    Ref<engine::Light> glowLight;
    Ref<engine::TextMesh> nameMesh;
};

}  // namespace game
