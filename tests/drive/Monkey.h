#pragma once

#include <random>

#include "drive/Driver.h"

namespace test {

/// Works a driver's controls at random. So that it gets everywhere, it also drops the tamer beside things.
class Monkey {
public:
    /// What the game is in the middle of: plain play, or something that a crash there must not spoil. Or it has quit.
    enum class Moment { Play, Travel, Batch, Capture, Quit };

    Monkey(Driver& driver, unsigned seed) : driver(driver), dice(seed) {}

    Moment Now() const;

    /// Stops early if it quits the game.
    void Play(double seconds);
    /// Plays until that moment comes, leading the tamer towards it, and gives the moment that it stopped in.
    Moment Seek(Moment wanted, double seconds);
    void StepIntoAGate();
    /// From 0 to `count` - 1.
    int Roll(std::size_t count) { return static_cast<int>(dice() % count); }

private:
    void Habit();
    void TryToCapture();
    engine::Vec2 AnyPoint();
    void TapAControl();
    void PressAKey();
    void UseThePointer();
    void Walk();
    void Idle();
    void DropIn();
    template <class T>
    void DropBeside(float metres);

    Driver& driver;
    std::mt19937 dice;
};

}  // namespace test
