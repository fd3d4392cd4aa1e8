// What a frame costs in the busiest moments of play, at 1280x720 and the default settings. Arguments choose among the
// cases; with "--shots FOLDER" first, each also leaves a picture of what was measured.

#include <deque>

#include <sys/resource.h>

#include "Percentile.h"
#include "drive/Bot.h"
#include "drive/Driver.h"
#include "engine/render/Graphics.h"
#include "game/boss/BossDungeon.h"
#include "game/boss/behaviour/SpermCellBoss.h"
#include "game/field/combat/BattleSettings.h"
#include "game/field/combat/TamerCombat.h"
#include "game/field/movement/TamerMotor.h"
#include "game/field/party/PartyFieldController.h"
#include "game/online/room/NetPresence.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// 300 of these are drawn. The 99th percentile of 300 is the element at 299 * 99 / 100 = 296, so
// three slower frames lie above it; fewer frames would make that figure hang on a single outlier.
constexpr int Frames = 1200;
/// Every frame's logic is timed; one in this many is also drawn.
constexpr int DrawnEvery = 4;

/// The game that is measured, and the other players in its room.
struct Stage {
    // Members are destroyed from the last to the first, so the subscription goes before the bots
    // that its callback moves, and the bots go before the game they were made with.
    test::Driver game;
    std::deque<test::Bot> others;
    base::Subscription strolling;
};

// The tamer and the four partners share one level, and the prologue and tutorial count as done, so
// a case can start straight in its scene.
core::SaveData Tamer(int level) {
    core::SaveData save = core::SaveData::NewCharacter("female");
    save.playerName = "Mali";
    save.prologueDone = save.tutorialDone = true;
    save.ownedMembers = {"embit", "ripplet", "zephyl", "floret"};
    save.tamer.level = level;
    for (const std::string& member : save.ownedMembers) save.GetOrCreate(member).level = level;
    return save;
}

void StandAt(test::Driver& game, const engine::Vec3& point) {
    game::TamerMotor::Find()->Agent().Warp(point);
    game.Wait(1);
}

// The spawner must name an object of that scene, since its position is read from whatever the
// search gives. Full auto is set before the tamer is put there, so the fight needs no input.
void Fight(Stage& stage, std::string_view scene, std::string_view spawner, int level) {
    stage.game.StartAsGuest(std::string(scene), Tamer(level));
    game::BattleSettings::Mode = game::AutoMode::FullAuto;
    StandAt(stage.game, engine::World::Current().Find(spawner)->Position());
}

/// Each strolls round a circle of their own on the Capital's plaza, and reports as often as a game does.
void Stroll(std::deque<test::Bot>& crowd) {
    constexpr int FramesPerReport = 4;
    constexpr float GoldenAngle = 137.5f, DegreesPerSecond = 70.f, CircleRadius = 1.5f;
    const engine::Vec3 fountain = engine::World::Current().Find("Fountain")->Position();
    // Only a quarter of the bots move in a frame, which spreads their reports evenly. In frame 6
    // the loop starts at 6 % 4 = 2 and moves bots 2, 6, 10 and so on; each bot's turn comes round
    // every fourth frame.
    for (std::size_t i = engine::Time::FrameCount() % FramesPerReport; i < crowd.size(); i += FramesPerReport) {
        const auto place = static_cast<float>(i);
        // Turning by the golden angle from one bot to the next while the distance grows keeps the
        // circles spread round the fountain: bot 0 has its centre 7 units out, bot 20 has it 11
        // units out.
        const engine::Vec3 spot = fountain + engine::DirectionOfYaw(place * GoldenAngle) * (7.f + place / 5.f);
        const float angle = place * GoldenAngle + static_cast<float>(engine::Time::Real()) * DegreesPerSecond;
        // A quarter turn past the angle on the circle is the direction of travel, so the bot faces
        // where it walks. At 70 degrees a second a round takes a little over five seconds.
        crowd[i].StandAt(spot + engine::DirectionOfYaw(angle) * CircleRadius, angle + 90.f);
    }
}

void Crowd(Stage& stage) {
    using Slot = test::Bot::Slot;
    using game::NetPresence, game::PartyFieldController;
    const std::string costumes[] = {"female_adventure", "male_adventure", "thai_suit", "male_mage", "male_paladin"};
    stage.game.StartAsGuest("Tirvast_Capital", Tamer(22));
    // The bots below join the room that the game itself is in, so that room must be there before
    // the first is made.
    stage.game.Until(NetPresence::Shared, "the room");
    // Counting starts at 1 because the game's own player takes one of the room's places.
    for (int i = 1; i < NetPresence::RoomSize; ++i) {
        test::Bot& other = stage.others.emplace_back(stage.game, NetPresence::Room(), fmt::format("Tamer {}", i));
        const std::string& costume = costumes[i % std::size(costumes)];
        // The test looks at the beginning only, because "female" also contains "male". The costume
        // "thai_suit" has neither prefix and so goes with "female".
        other.Set(Slot::Gender, std::string(costume.starts_with("male") ? "male" : "female"));
        other.Set(Slot::Costume, costume);
        other.Set(Slot::Partner, PartyFieldController::SpeciesId(i % PartyFieldController::SlotCount));
        // There are five costumes as well, so the bots whose partner has form 1 are those in the
        // first costume: numbers 5, 10, 15 and so on.
        other.Set(Slot::PartnerForm, i % 5 == 0 ? 1 : 0);
    }
    // Subscribed once the bots are complete. The callback keeps a reference to the stage, so the
    // stage must stay where it is for as long as the subscription lives.
    stage.strolling = stage.game.BeforeFrame.Subscribe([&stage] { Stroll(stage.others); });
    stage.game.Wait(2);
}

/// The dragon in its second phase, against a partner that it cannot fell.
void Boss(Stage& stage) {
    using engine::World;
    test::Driver& game = stage.game;
    game.StartAsGuest("Field", Tamer(29));
    game::BossDungeon::Enter(*game::BossDungeon::Find(game::BossDungeon::Pyroclast), "solo");
    game.Until("Step into the circle");
    StandAt(game, {0.f, 0.f, 6.f});
    game.Until("Stamina");
    // The partner and the boss are looked up only after the waits above, because both results are
    // used without a check for null.
    World::Current().Find<game::TamerCombat>()->ActivePartner()->DeathIntercept = [](game::Combatant&) { return true; };
    auto& boss = *World::Current().Find<game::SpermCellBoss>();
    // A third of its health is meant to bring on the second phase, but measuring waits for the
    // boss's own flag and not for the health alone.
    boss.Self().SetNetworkHp(boss.Self().maxHp / 3);
    game.Until([&] { return boss.Phase2; }, "the second phase");
}

// The name selects the case on the command line, begins each of its printed figures and names its
// picture. The preparation is a plain function pointer, so the lambdas in the table cannot capture
// anything.
struct Case {
    std::string_view name;
    void (*prepare)(Stage&);
};

constexpr Case Cases[] = {
    {"forest", [](Stage& stage) { Fight(stage, "Tirvast_SecretForest", "Wild_Florets", 6); }},
    {"capital", [](Stage& stage) { Fight(stage, "Tirvast_Capital", "Wild_Woolumis", 22); }},
    {"volcano", [](Stage& stage) { Fight(stage, "Tirvast_Volcano", "Wild_CindrakesEast", 40); }},
    {"crowd", Crowd},
    {"boss", Boss},
};

/// What `who`, the process or the calling thread, has spent on a processor so far.
Milliseconds ProcessorTime(int who) {
    // Starts at zero, so a failed call would read as no time spent and not as noise.
    rusage usage{};
    getrusage(who, &usage);
    const auto spent = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    // User time and system time together, since work that the kernel does for the process counts
    // too.
    return spent(usage.ru_utime) + spent(usage.ru_stime);
}

/// Reading the picture back waits for the device, as showing it would.
Milliseconds TimeToDraw() {
    const auto start = std::chrono::steady_clock::now();
    engine::Graphics::Current()->DrawFrame();
    std::ignore = engine::Graphics::Current()->ReadPicture();
    return std::chrono::steady_clock::now() - start;
}

void Measure(std::string_view name, test::Driver& game) {
    std::vector<double> logic, whole, triangles, draws, drawingCpu, submittingCpu;
    // This first picture is not recorded, so whatever is done only once for a first draw stays out
    // of the figures.
    TimeToDraw();
    for (int frame = 0; frame < Frames; ++frame) {
        game.Step();
        logic.push_back(Milliseconds(game.LastFrameCost()).count());
        if (frame % DrawnEvery != 0) continue;
        // Both readings are taken right before the draw and again after it. The difference for the
        // process covers helper threads as well, while the one for the thread covers only the
        // caller.
        const Milliseconds allBefore = ProcessorTime(RUSAGE_SELF), ownBefore = ProcessorTime(RUSAGE_THREAD);
        // A whole frame is this frame's own logic plus its drawing. A frame with 3 ms of logic and
        // 5 ms of drawing counts as 8 ms; the frames that are not drawn add to the logic figures
        // only.
        whole.push_back(logic.back() + TimeToDraw().count());
        drawingCpu.push_back((ProcessorTime(RUSAGE_SELF) - allBefore).count());
        submittingCpu.push_back((ProcessorTime(RUSAGE_THREAD) - ownBefore).count());
        triangles.push_back(engine::Graphics::Current()->Counters().triangles);
        draws.push_back(engine::Graphics::Current()->Counters().draws);
    }
    fmt::print("{}_frame_ms {:.1f}\n", name, bench::Median(whole));
    fmt::print("{}_frame_p99_ms {:.1f}\n", name, bench::Percentile(whole, 99));
    fmt::print("{}_triangles {:.0f}\n", name, bench::Median(triangles));
    fmt::print("{}_draws {:.0f}\n", name, bench::Median(draws));
    // Drawing's processor time, over all threads and over the one that submits: other work on the machine sways it
    // less than the clock.
    fmt::print("{}_draw_cpu_ms {:.1f}\n", name, bench::Median(drawingCpu));
    fmt::print("{}_draw_cpu_submitting_ms {:.1f}\n", name, bench::Median(submittingCpu));
    fmt::print("{}_logic_ms {:.2f}\n", name, bench::Median(logic));
    fmt::print("{}_logic_p99_ms {:.2f}\n", name, bench::Percentile(logic, 99));
    // The 100th percentile is the last element after sorting, which is the slowest frame.
    fmt::print("{}_logic_worst_ms {:.2f}\n", name, bench::Percentile(logic, 100));
}

}  // namespace

int main(int argc, char** argv) try {
    std::deque<std::string_view> chosen(argv + 1, argv + argc);
    std::filesystem::path shots;
    // The option counts only in first place and with a folder after it. Both words are then
    // removed, so that what remains is purely names of cases.
    if (chosen.size() >= 2 && chosen[0] == "--shots") {
        shots = chosen[1];
        chosen.erase(chosen.begin(), chosen.begin() + 2);
    }
    for (const auto& [name, prepare] : Cases) {
        // With no names given, each case runs.
        if (!chosen.empty() && std::ranges::find(chosen, name) == chosen.end()) continue;
        // Made anew for each case and destroyed at the end of the round, so no two games are alive
        // at once.
        Stage stage;
        prepare(stage);
        Measure(name, stage.game);
        // Taken after measuring, so writing the picture costs the figures nothing.
        if (!shots.empty()) stage.game.Shot(shots / fmt::format("{}.png", name));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in KiB. It covers the whole process, so it depends on which cases were
    // run.
    fmt::print("peak_rss_mb {}\n", usage.ru_maxrss / 1024);
    return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "tirvast-bench-frame: {}\n", error.what());
    return EXIT_FAILURE;
}
