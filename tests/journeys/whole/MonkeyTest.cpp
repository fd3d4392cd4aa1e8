#include "drive/Monkey.h"

#include "base/Files.h"
#include "drive/Companion.h"
#include "drive/DrivenClock.h"
#include "game/field/party/ControlSwitcher.h"
#include "game/world/travel/SceneTravel.h"
#include "inspect/Sight.h"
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

    /// The server applies a batch, but answers only once the game has given up on it, so that the game sends it again.
    void WithAnAnswerLost() {
        constexpr double BeforeTheRetry = .5;
        Settle();
        StallServer(true);
        std::optional<double> sent;  // None yet if it was queued in the last frame.
        const base::Subscription watch = BeforeFrame.Subscribe([&] {
            if (!sent && !ServerSync::Idle()) sent = engine::Time::Real();
        });
        if (monkey.Seek(Monkey::Moment::Batch, BoutSeconds) == Monkey::Moment::Batch)
            Wait(sent.value_or(engine::Time::Real()) + ServerSync::CallTimeoutSeconds + BeforeTheRetry -
                 engine::Time::Real());
        StallServer(false);
    }

    /// The game's process is killed in the middle of something, as by a crash or a power cut, and started again on
    /// the same data. It must come back with all that the server answered.
    void KillAndComeBack() {
        const std::string player = game::CloudSync::PlayerId();
        const core::SaveData before = Server().Record(player);
        Quit();
        for (int lives = 1 + monkey.Roll(2); lives > 0; --lives) KillAGame();
        if (exists(SaveFile())) EXPECT_TRUE(core::SaveData::FromJson(base::ReadFile(SaveFile()).value()));

        ComeBack();
        Settle();
        const core::SaveData after = Server().Record(player);
        EXPECT_EQ(Record().Summary(), after.Summary());
        EXPECT_GE(std::tuple(after.tamer.level, after.tamer.exp, after.stats.kills),
                  std::tuple(before.tamer.level, before.tamer.exp, before.stats.kills));
    }

    /// Plays the player's game in a process of its own, and kills it: as it starts, as it writes the save, while the
    /// server is gone, or soon after one of the monkey's moments, which it plays towards.
    void KillAGame() {
        struct Aim {
            std::string_view name;
            int withinFrames;
            bool sought = true;
        };
        constexpr Aim Aims[] = {{"Boot", 300, false},    {"Play", 1800, false}, {"Save", 1800, false},
                                {"Offline", 600, false}, {"Travel", 90},        {"Batch", 60},
                                {"Capture", 120}};
        constexpr double MonkeySeconds = 40;
        const Aim aim = Aims[monkey.Roll(std::size(Aims))];
        const bool wasInCompany = inCompany;
        Companion game(*this, DataFolder(),
                       {"--platform", seed % 2 ? "desktop" : "phone", "--size",
                        fmt::format("{}x{}", options.size.width, options.size.height), "--seed",
                        std::to_string(seed * 1000 + ++kills)});
        // The staging copy of a save that is being written.
        const std::filesystem::path staging = SaveFile().string() + ".tmp";
        const auto kill = [&] {
            const int frames = 1 + monkey.Roll(aim.withinFrames);
            if (aim.name != "Save") return game.KillIn(frames, monkey.Roll(1000) / 1e3);
            game.KillWhen([&] { return std::filesystem::exists(staging); }, frames);
        };

        std::string hit = "Boot";
        if (aim.name == "Boot") kill();
        if (!game.Do("signin " + save.playerName).is_null()) {
            hit = "Play";
            if (aim.name == "Batch") {
                StallServer(true);
                game.Do("stall on");
            }
            if (aim.name == "Offline") Server().Stop();
            if (aim.sought) hit = game.Do(fmt::format("monkey {} {}", MonkeySeconds, aim.name))["moment"];
            EXPECT_THAT(game.Troubles(), testing::Each(testing::HasSubstr("reach")));
            if (aim.name != "Boot" && hit != "Quit") kill();
            if (hit != "Quit") game.Do(fmt::format("monkey {}", MonkeySeconds));
        }
        StallServer(false);
        if (aim.name == "Offline") Server().Restart();
        inCompany = wasInCompany;
        const std::chrono::duration<double> played = Now() - DrivenClock::FirstMorning;
        fmt::print("At {:.0f} s, killed the game aiming at {}: {}{}\n", played.count(), aim.name,
                   game.Killed() ? hit : "it had quit", std::filesystem::exists(staging) ? ", mid-save" : "");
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
    int kills = 0;
};

TEST_F(MonkeyJourney, NoFaultCrashesTheGameTrapsThePlayerOrChangesTheirProgress) {
    const std::function<void()> faults[] = {
        [this] { WithASlowServer(1 + monkey.Roll(8)); },
        [this] { WithASlowServer(ServerSync::CallTimeoutSeconds + 10); },  // Its answer is dropped, its call repeated.
        [this] { WithAnAnswerLost(); },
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
    const std::chrono::duration<double> played = Now() - DrivenClock::FirstMorning;
    fmt::print("Played {:.0f} s with seed {}\n", played.count(), seed);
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
