/*
 * Gives the boss tests their shared moves: a well-equipped save, the way into a dungeon, the start
 * of a fight and its end by victory or defeat. The constructor edits the save before EnterDungeon
 * starts the game, and the walks repeat StepTowards until their goal is reached.
 */
#pragma once

#include "game/boss/BossDungeon.h"
#include "game/boss/arena/BossArena.h"
#include "game/boss/behaviour/SpermCellBoss.h"
#include "game/boss/fight/BossCutscene.h"
#include "game/boss/fight/PartnerBossControl.h"
#include "game/field/movement/IsoCameraRig.h"
#include "game/world/travel/SceneTravel.h"
#include "journeys/FieldJourney.h"

namespace test {

using engine::Key, engine::Time, engine::Vec3;
using game::BossArena, game::BossAttack, game::BossCue, game::BossCutscene, game::BossDungeon, game::BossState;

/// A journey into the dungeons, with a partner at the level cap in the best gear that the shop sells.
class BossJourney : public FieldJourney {
protected:
    BossJourney() {
        save.tamer.level = 30;
        save.GetOrCreate("embit").level = 29;
        for (const char* piece : {"weapon", "ring", "collar", "scarf", "orb"}) {
            save.equippedItems.push_back(fmt::format("magma_{}", piece));
            save.items.push_back({save.equippedItems.back(), 1});
        }
    }

    static game::SpermCellBoss& Boss() { return The<game::SpermCellBoss>(); }
    // Measured from the boss's edge: 5 units apart with a radius of 2 gives 3. Inside the radius
    // it is negative.
    static float Gap() {
        return engine::FlatDistance(Partner().Position(), Boss().Self().Position()) - Boss().Radius();
    }

    void EnterDungeon(std::string_view id = BossDungeon::SpermCell) {
        if (!Running()) Enter();
        ASSERT_TRUE(BossDungeon::Enter(*BossDungeon::Find(id), "solo"));
        UntilArrived();
    }

    void UntilArrived() {
        Until([] { return !game::SceneTravel::Busy(); }, "the travel to end");
        Wait(1);
    }

    /// A short push of the stick.
    void StepTowards(const Vec3& point, const Vec3& from) {
        const Vec3 way = engine::Normalized(engine::Flat(point - from));
        // The stick works relative to the camera, so the world direction is projected onto the
        // camera's right and forward.
        const auto& rig = The<game::IsoCameraRig>();
        PushStick({glm::dot(way, rig.PlanarRight()), glm::dot(way, rig.PlanarForward())}, .1);
    }

    void StepIntoCircle() {
        // The comma makes each try push the stick first and test afterwards; {} is the origin, the
        // point headed for.
        Until([this] { return StepTowards({}, Tamer().Position()), BossArena::Fighting(); }, "the fight to start", 10);
    }

    /// And skips the cut-scene.
    void StartFight() {
        StepIntoCircle();
        Wait(.6);
        Press(Key::K);
        Until([] { return Shown("Dodge"); }, "the overlay", .2);
    }

    void CloseIn() {
        Until([this] { return StepTowards(Boss().Self().Position(), Partner().Position()), Gap() < 2; }, "the boss",
              10);
    }

    /// Leaves the boss on its last hit point and swings at it.
    void Finish() {
        Until([] { return !Boss().Self().Invulnerable; }, "the boss to be open");
        // Set only once the boss is open, so that the swing below can count. One point of damage
        // is then enough.
        Boss().Self().SetNetworkHp(1);
        CloseIn();
        Press(Key::Space);
        Until([] { return Boss().Self().IsDead(); }, "the boss to fall", 1);
    }

    /// A lethal hit, and no rescue.
    void LetPartnerFall() {
        Partner().ApplyDamage(nullptr, Partner().maxHp);
        Until([] { return !Partner().IsExhausted; }, "the collapse to end", 6);
    }
};

}  // namespace test
