#pragma once

#include <functional>

/// The frame loop of the web build: the page calls the game once for each of its animation frames, and the game
/// returns to the page at the end of every frame, since a page that is never returned to shows nothing.
namespace engine::PageLoop {

/// With the real seconds since the last frame. Returning false ends the loop.
using Frame = std::function<bool(double realSeconds)>;

/// Starts with the page's next animation frame, in place of any earlier loop.
void Run(Frame frame);
bool Running();

}  // namespace engine::PageLoop
