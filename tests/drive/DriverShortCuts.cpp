/*
 * Brings a driven game quickly to where a test begins, either through the boot screens by tapping
 * or past them by calling the account, save and scene services directly. StartAsGuest restarts the
 * session and goes on with SignInStraightTo; SignIn builds on ReachTitle. They wait with Until,
 * whose conditions may themselves tap.
 */
#include "drive/Driver.h"

#include "base/Files.h"
#include "core/TirvastInfo.h"
#include "core/boot/NameRules.h"
#include "engine/assets/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "game/account/AccountService.h"
#include "game/account/ServerSync.h"
#include "game/field/movement/TamerMotor.h"
#include "game/state/SaveStore.h"
#include "inspect/Sight.h"
#include "support/server/Must.h"

namespace test {

using namespace engine;

namespace {

constexpr double TitleFadeSeconds = .6;
constexpr double LongestWalkSeconds = 300;
constexpr float NearEnough = 1.5f;

// Does nothing itself: an entity needs a component to run the sign-in routine on.
class RoutineHost final : public Component {};

}  // namespace

bool Driver::Shown(std::string_view path) {
    return World::Current().Find(path) != nullptr;
}

void Driver::ReachTitle() {
    const auto hurryOn = [this] {
        // At most one tap a round, on the first of these that is shown.
        if (!TapIfShown("Intro/Screen") && !TapIfShown("Buttons/Secondary")) TapIfShown("Buttons/Primary");
        return Shown("Login/TapArea");
    };
    Until(hurryOn, "the title screen");
    Wait(TitleFadeSeconds);
}

void Driver::SignIn(std::string_view newName) {
    ReachTitle();
    // Asked before the tap, since signing in as a guest changes the answer.
    const bool newcomer = !game::AccountService::IsLoggedIn();
    Tap("TapArea");
    if (newcomer) {
        if (!game::AccountService::TermsAccepted()) Tap("Window/Terms");
        Tap("Window/Guest");
        Until([] { return !Shown("LoginBox"); }, "the guest's account");
    }
    if (Shown("NameBox")) {
        // The box may already hold a name, so as many characters are erased as a name can have.
        for (int erased = 0; erased < core::NameRules::MaxLength; ++erased) Press(Key::Backspace);
        Type(newName);
        Tap("Window/Confirm");
    }
    // Continue is there for a character that exists, Create for a new one.
    Until([this] { return TapIfShown("Window/Continue") || TapIfShown("Buttons/Create"); }, "the character screen");
    Until([] { return Service<Scenes>().ActiveName() != core::TirvastInfo::BootScene; }, "the world");
}

void Driver::SignInStraightTo(const std::string& scene, const std::string& name) {
    game::AccountService::LoginGuest(name);
    Entity::Create("SignIn").Add<RoutineHost>().Run(game::ServerSync::Login([](const std::string&) {}));
    Until([] { return game::ServerSync::Active; }, "the sign-in");
    // A newcomer makes a character before the world, as on the character screen, or the server takes nothing of it.
    if (const auto save = game::SaveStore::Peek(); !save || !save->characterCreated)
        game::SaveStore::StartNewCharacter("female");
    const auto load = Service<Scenes>().LoadAsync(scene);
    Until([&] { return load->Done(); }, scene);
    Wait(1);
}

void Driver::StartAsGuest(const std::string& scene, const core::SaveData& save) {
    // The session must be down while its save and options are changed, as they are meant for the
    // next start.
    Quit();
    // A save already in the folder is kept, and `save` then gives only the name to sign in with.
    if (const auto file = DataFolder() / "tirvast_save.json"; !exists(file))
        Must(base::WriteFileAtomically(file, save.ToJson()));
    options.scene = "Empty";
    if (options.content.empty()) options.content = {base::ContentFolder() / "tests"};
    Start();
    SignInStraightTo(scene, save.playerName);
}

void Driver::Walk(float x, float z) {
    RequireRunning();
    const Ref<game::TamerMotor> motor = game::TamerMotor::Find();
    if (!motor) throw std::runtime_error("There is no tamer");
    const Terrain* terrain = Terrain::Active();
    // Without a terrain, the goal is taken at the tamer's present height.
    const Vec3 goal{x, terrain ? terrain->HeightAt({x, 0.f, z}) : motor->Owner().Position().y, z};
    if (!motor->MoveTo(goal)) throw std::runtime_error("No way leads there");

    // The motor goes when its scene ends, for instance through a gate, so it is tested again after
    // each frame.
    Until([&] { return !motor || !motor->HasDestination(); }, "the walk to end", LongestWalkSeconds);
    if (!motor) return;
    // Having no destination left does not prove arrival. For a goal at 10 10, stopping at 10 11
    // will do, but 10 12 is 2 away and throws.
    if (const Vec3 reached = motor->Owner().Position(); FlatDistance(reached, goal) > NearEnough)
        throw std::runtime_error(fmt::format("The tamer stopped at {:.1f} {:.1f}", reached.x, reached.z));
}

bool Driver::TapIfShown(std::string_view target) {
    const auto point = Sight::PointOf(target);
    if (point) Tap(*point);
    return point.has_value();
}

}  // namespace test
