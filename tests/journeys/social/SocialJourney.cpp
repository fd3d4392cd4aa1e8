/*
 * Drives the social side of the game for the tests: arriving, bringing in companions, chatting,
 * opening cards and forming parties. Arrive settles the map that Meet and ResumeAt use afterwards,
 * so it has to come first. Most steps end by waiting for a visible result, because the other games
 * run on their own.
 */
#include "journeys/social/SocialJourney.h"

#include "base/Lists.h"
#include "engine/ui/graphics/Text.h"
#include "game/online/social/SocialParty.h"

namespace test {
namespace {

using engine::Key, game::NetTamer;

NetTamer* Named(std::string_view name) {
    const std::vector<NetTamer*> players = game::SocialParty::Others();
    // Null while nobody of that name is in the room, which is what Meet waits on.
    NetTamer* const* found = base::Find(players, name, &NetTamer::PlayerName);
    return found ? *found : nullptr;
}

}  // namespace

void SocialJourney::Arrive(std::string_view scene) {
    map = scene;
    Enter(map);
    Until("1 player here");
}

Companion& SocialJourney::Meet(const std::string& name, std::vector<std::string> driverOptions) {
    core::SaveData theirs = save;
    theirs.playerName = name;
    // The deque keeps references to its elements valid when it grows at the end, so a companion
    // returned earlier can still be used after the next Meet.
    Companion& other = others.emplace_back(*this, theirs, map, std::move(driverOptions));
    Until([&] { return Named(name) != nullptr; }, name + " in the room");
    return other;
}

void SocialJourney::ResumeAt(const engine::Vec3& spot) {
    save.lastScene = map;
    save.hasLastPos = true;
    save.lastX = spot.x;
    save.lastY = spot.y;
    save.lastZ = spot.z;
}

NetTamer& SocialJourney::Player(std::string_view name) {
    return *engine::Ref<NetTamer>(Named(name));
}

std::vector<std::string> SocialJourney::ChatTexts() {
    std::vector<std::string> texts;
    for (const auto& line : game::NetChat::Lines()) texts.push_back(line.text);
    return texts;
}

void SocialJourney::Say(std::string_view line) {
    Press(Key::Enter);
    Type(line);
    Press(Key::Enter);
    Press(Key::Escape);
    Wait(.2);
}

void SocialJourney::Say(Companion& speaker, const std::string& line) {
    speaker.Do("key Enter");
    speaker.Do("type " + line);
    for (const char* command : {"key Enter", "key Escape", "wait 1.5"}) speaker.Do(command);
}

void SocialJourney::OpenCardOf(std::string_view name) {
    Tap("SocialButton");
    Tap("In this map");
    Wait(.1);
    for (const engine::Text* text : engine::World::Current().FindAll<engine::Text>()) {
        const engine::Entity& row = *text->Owner().Parent();
        // The same name may also stand in other texts, such as the chat, so only one that sits
        // directly in a list row counts; the button beside it is tapped.
        if (row.name == "Row" && text->GetText() == name)
            return Tap(row.Child("Button")->Get<engine::UiRect>()->OnScreen().Center());
    }
    // FAIL leaves only this method, so a caller such as Invite still goes on with its next taps.
    FAIL() << name << " is not listed";
}

void SocialJourney::Invite(std::string_view name) {
    OpenCardOf(name);
    Tap("Invite to party");
    Tap("SocialWindow/Close");
}

void SocialJourney::FormPartyWith(Companion& other, std::string_view name) {
    Invite(name);
    other.Do("until invites you");
    other.Do("tap Join");
    Until(fmt::format("{} joined the party.", name));
    Wait(1.2);
}

void SocialJourney::TearDown() {
    // The warnings have to be read before the companions are destroyed. One that was killed on
    // purpose can't be asked and is passed over.
    for (Companion& other : others) {
        if (!other.Killed()) EXPECT_THAT(other.Troubles(), testing::IsEmpty());
    }
    others.clear();
    FieldJourney::TearDown();
}

}  // namespace test
