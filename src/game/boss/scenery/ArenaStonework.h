#pragma once

#include "game/boss/arena/BossArenaConfig.h"
#include "game/boss/scenery/MeshBuild.h"

namespace game {

/// The columns, gates and rubble round an arena, the same every time. On the side from which the camera looks in, the
/// columns are broken and low.
class ArenaStonework {
public:
    explicit ArenaStonework(const BossArenaConfig& cfg);
    ArenaStonework(const ArenaStonework&) = delete;
    ArenaStonework& operator=(const ArenaStonework&) = delete;

    static std::shared_ptr<engine::Mesh> CrystalMesh();

    MeshBuild stone{&random}, band;
    std::vector<Vec3> crystalHome, brazierTops;

private:
    float NearestGate(float angle) const;
    Quat Tumbled();
    void AddColumn(int index, float angle);
    void AddFallenDrum(const Vec3& column, float angle);
    void AddGate(float angle);
    void AddDebris();

    const BossArenaConfig& cfg;
    engine::RandomStream random{0};
};

}  // namespace game
