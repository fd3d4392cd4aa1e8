/*
 * Plays at random, one habit after another, until the time is up or the game quits. Habit picks a
 * kind of action by weight, and that action picks its target, key or place with Roll. Seek does
 * the same but stops at a wanted moment, and for travel and capture it also moves the tamer to
 * where they can happen. All choices draw on the same dice, so one more or one fewer roll changes
 * everything that follows for a given seed.
 */
#include "drive/Monkey.h"

#include <ranges>

#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Control.h"
#include "game/account/ServerSync.h"
#include "game/field/eggs/Incubator.h"
#include "game/field/movement/TamerMotor.h"
#include "game/field/quests/QuestGiver.h"
#include "game/field/wild/Capturable.h"
#include "game/field/wild/WildSpawner.h"
#include "game/online/gate/BossDungeonGate.h"
#include "game/world/town/ShopKeeper.h"
#include "game/world/travel/SceneTravel.h"
#include "game/world/travel/WarpGate.h"

namespace test {

using namespace engine;

Monkey::Moment Monkey::Now() const {
    // Comes first, as the other questions need a running game. After it the first match wins: a
    // capture during travel counts as Travel.
    if (!driver.Running()) return Moment::Quit;
    const auto capturing = [] {
        return std::ranges::any_of(World::Current().FindAll<game::Capturable>(), &game::Capturable::BeingCaptured);
    };
    if (game::SceneTravel::Busy()) return Moment::Travel;
    if (capturing()) return Moment::Capture;
    if (!game::ServerSync::Idle()) return Moment::Batch;
    return Moment::Play;
}

void Monkey::Play(double seconds) {
    // Time is looked at only between habits, so the last one may run over.
    for (const double end = Time::Real() + seconds; driver.Running() && Time::Real() < end;) Habit();
}

Monkey::Moment Monkey::Seek(Moment wanted, double seconds) {
    constexpr int NudgeOdds = 4;
    if (wanted == Moment::Travel) StepIntoAGate();
    for (const double end = Time::Real() + seconds; driver.Running() && Time::Real() < end && Now() != wanted;) {
        // About one round in four; the habits in between let the capture go on or fail.
        if (wanted == Moment::Capture && Roll(NudgeOdds) == 0) TryToCapture();
        Habit();
    }
    // Not always the wanted moment: time may have run out, or the game may have quit.
    return Now();
}

void Monkey::Habit() {
    // The weights add up to 100, so each is a percentage.
    constexpr std::pair<void (Monkey::*)(), int> Habits[] = {{&Monkey::TapAControl, 50},  {&Monkey::PressAKey, 30},
                                                             {&Monkey::UseThePointer, 8}, {&Monkey::Walk, 4},
                                                             {&Monkey::Idle, 6},          {&Monkey::DropIn, 2}};
    const auto weights = Habits | std::views::values;
    std::discrete_distribution<int> choice(weights.begin(), weights.end());
    std::invoke(Habits[choice(dice)].first, this);
    // A pause of 0 to 11 frames.
    driver.Wait(Roll(12) * Session::FrameSeconds);
}

void Monkey::TryToCapture() {
    DropBeside<game::Capturable>(2.5f);
    driver.Press(Key::E);
}

template <class T>
void Monkey::DropBeside(float metres) {
    const auto all = World::Current().FindAll<T>();
    game::TamerMotor* tamer = game::TamerMotor::Find();
    if (!tamer || all.empty()) return;
    const Vec3 before = tamer->Owner().Position();
    // The distance is along the world's axis, whichever way the thing faces. If the warp fails,
    // the tamer is put back where it was.
    if (!tamer->Agent().Warp(all[Roll(all.size())]->Owner().Position() - Axis::Forward * metres))
        tamer->Agent().Warp(before);
}

void Monkey::StepIntoAGate() {
    // No distance, so that the tamer stands in the gate itself.
    DropBeside<game::WarpGate>(0);
}

void Monkey::DropIn() {
    constexpr std::array Places = {&Monkey::DropBeside<game::WildSpawner>, &Monkey::DropBeside<game::WarpGate>,
                                   &Monkey::DropBeside<game::ShopKeeper>,  &Monkey::DropBeside<game::QuestGiver>,
                                   &Monkey::DropBeside<game::Incubator>,   &Monkey::DropBeside<game::BossDungeonGate>};
    std::invoke(Places[Roll(Places.size())], this, 2.5f);
}

Vec2 Monkey::AnyPoint() {
    // From 0 to .999 of the screen each way, so the point never lies on the far edge.
    return Screen::Size() * Vec2{Roll(1000), Roll(1000)} / 1000.f;
}

void Monkey::TapAControl() {
    std::vector<Vec2> points;
    for (const Control* control : World::Current().FindAll<Control>()) {
        if (!control->ActiveAndEnabled()) continue;
        const Vec2 middle = UiRect::Of(control->Owner()).OnScreen().Center();
        const Entity* hit = Service<Ui>().HitAt(middle);
        // Only a control that is hit at its own middle, itself or through a child, counts; covered
        // ones are left out.
        if (hit && hit->IsWithin(control->Owner())) points.push_back(middle);
    }
    const Vec2 point = points.empty() ? AnyPoint() : points[Roll(points.size())];
    driver.Tap(point);
    // One time in five a second tap follows, to catch controls that cannot take two.
    if (Roll(5) == 0) driver.Tap(point);
}

void Monkey::PressAKey() {
    using enum Key;
    // Space and Escape stand here twice, which doubles their odds to 2 in 25.
    constexpr std::array Keys = {Space,  Space,  Z,      X,      C,      V,     B,        F,      T,
                                 E,      Q,      Tab,    R,      Y,      U,     G,        Digit1, Digit2,
                                 Digit3, Digit4, Digit5, Escape, Escape, Enter, LeftShift};
    driver.Press(Keys[Roll(Keys.size())]);
}

void Monkey::UseThePointer() {
    const Vec2 point = AnyPoint();
    switch (Roll(5)) {
        case 0: return driver.Drag(point, AnyPoint(), .3);
        case 1: return driver.Hold(point, .7);
        // From 5 notches one way to 5 the other, 0 included.
        case 2: return driver.Scroll(point, static_cast<float>(Roll(11) - 5));
        // Markup signs, a brace and Thai with combining marks, for text fields to cope with.
        case 3: return driver.Type("a<b>น้ำ {");
        default: return driver.Tap(point);
    }
}

void Monkey::Walk() {
    // Turns a place on the screen into a direction from -1 to 1: three quarters of the way across
    // gives .5.
    driver.PushStick(AnyPoint() / Screen::Size() * 2.f - 1.f, 1);
}

void Monkey::Idle() {
    driver.Wait(Roll(4));
}

}  // namespace test
