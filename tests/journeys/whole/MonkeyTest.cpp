#include "journeys/whole/Monkey.h"

#include "base/Files.h"
#include "drive/Sight.h"
#include "game/field/party/ControlSwitcher.h"
#include "game/world/travel/SceneTravel.h"
#include "journeys/boot/BootJourney.h"
#include "support/Heap.h"

namespace test {
namespace {

using engine::Key, game::ServerSync;

int Setting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : usual;
}

/// Progress that is lost or doubled shows as a disagreement with the server, and so fails it like any warning.
class MonkeyJourney : public BootJourney {
protected:
    static constexpr double BoutSeconds = 25;

    MonkeyJourney() {
        options.seed = seed;
        options.platform = seed % 2 ? engine::PlatformKind::Desktop : engine::PlatformKind::Phone;
        save.tamer.level = 30;
        save.purse.gold = 20'000;
        save.purse.gems = 3'000;
        save.ownedMembers = {"embit", "zephyl", "pebbur", "voltail", "obsidon"};
        for (const std::string& member : save.ownedMembers) save.GetOrCreate(member).level = 20;
    }

    void WithASlowServer(double seconds) {
        StallServer(true);
        monkey.Play(seconds);
        StallServer(false);
    }

    void WithNoServer() {
        Server().Stop();
        ServerSync::Simple("name", "name", save.playerName);
        monkey.Play(1 + monkey.Roll(15));
        Server().Restart();
    }

    /// What the game writes as it quits is undone, as if it had had no time to.
    void KillAndComeBack() {
        const core::SaveData before = Record();
        const bool answered = ServerSync::Idle();
        const std::string onDisk = base::ReadFile(SaveFile()).value();
        Quit();
        ASSERT_TRUE(base::WriteFileAtomically(SaveFile(), onDisk));
        ComeBack();
        const auto gains = [](const core::SaveData& record) {
            return std::tuple(record.purse.gold, record.purse.gems, record.tamer.level, record.tamer.exp);
        };
        if (answered) EXPECT_EQ(gains(Record()), gains(before));
        EXPECT_GE(Record().stats.kills, before.stats.kills);
    }

    void ComeBack() {
        Restart();
        SignIn();
    }
    bool InTheWorld() const { return Running() && game::SaveSession::Instance(); }

    /// Closes whatever is open, as a player would, until the stick moves someone.
    void ExpectAWayOut() {
        const auto walks = [this] {
            if (!InTheWorld()) ComeBack();
            Press(Key::Escape);
            for (const char* button : {"Close", "CloseMap", "Ok", "Skip", "PickerDim"}) {
                if (const auto point = Sight::PointOf(button)) Tap(*point);
            }
            const game::ControlSwitcher* control = game::ControlSwitcher::Instance();
            if (!control || game::SceneTravel::Busy()) return false;
            const engine::Ref<const engine::Entity> walker = &control->ControlledTransform();
            const engine::Vec3 from = walker->Position();
            PushStick(std::array{Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}[monkey.Roll(4)], .4);
            return walker && engine::FlatDistance(walker->Position(), from) > .5f && Sight::PointOf("Menu_เมนู") &&
                   ServerSync::Idle();
        };
        Until(walks, "a way back to the game", 180);
    }

    const int seed = Setting("TIRVAST_MONKEY_SEED", 1);
    const int rounds = Setting("TIRVAST_MONKEY_ROUNDS", 1);
    Monkey monkey{*this, static_cast<unsigned>(seed)};
};

TEST_F(MonkeyJourney, NoFaultCrashesTheGameTrapsThePlayerOrChangesTheirProgress) {
    const std::function<void()> faults[] = {
        [this] { WithASlowServer(1 + monkey.Roll(8)); },
        [this] { WithASlowServer(ServerSync::CallTimeoutSeconds + 10); },  // Its answer is dropped, its call repeated.
        [this] { WithNoServer(); },
        [this] {
            WithASlowServer(monkey.Roll(2));
            if (InTheWorld()) KillAndComeBack();
        },
    };
    ExpectTrouble("reach");  // "Cannot reach the server", and "The server cannot be reached".
    PlaySaved();
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        for (const auto& fault : faults) {
            monkey.Play(BoutSeconds);
            if (!InTheWorld()) ComeBack();
            if (monkey.Roll(2)) monkey.StepIntoAGate();
            fault();
            monkey.Play(5);
            ExpectAWayOut();
        }
    }
}

TEST_F(MonkeyJourney, ToursOfTheMapsLeaveNoMemoryBehind) {
    using core::TirvastInfo;
    // After the first tour, what the monkey happens to have open moved the heap by up to 20 MB, over eleven more tours
    // of each of several seeds. A scene's own assets come to some 30 MB, so keeping those of the scenes left behind
    // fails it at once.
    constexpr double MostGrowthMegabytes = 32;
    constexpr int MeasuredTours = 2;
    const auto tour = [this] {
        for (const std::string_view scene :
             {TirvastInfo::CapitalScene, TirvastInfo::VolcanoScene, TirvastInfo::ForestScene}) {
            monkey.Play(10);
            ExpectAWayOut();
            ASSERT_TRUE(game::SceneTravel::Go(std::string(scene), "", ""));
            Until([] { return !game::SceneTravel::Busy(); }, scene);
        }
    };
    // The software renderer's own threads hold on to more of what they were handed the further they fall behind: up
    // to 100 MB more, levelling off after some ten tours. Drawing on this thread leaves only the game's heap to
    // measure.
    setenv("LP_NUM_THREADS", "0", 1);
    PlaySaved();
    tour();
    const double warm = test::HeapBytes() / 1e6;
    for (int round = 0; round < MeasuredTours * rounds; ++round) tour();
    EXPECT_LT(test::HeapBytes() / 1e6, warm + MostGrowthMegabytes);
}

}  // namespace
}  // namespace test
