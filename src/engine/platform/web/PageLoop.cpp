#include "engine/platform/web/PageLoop.h"

#include <cstdint>
#include <optional>

#include "base/web/PageImport.h"

namespace engine::PageLoop {
/// What the page gives the module.
namespace imports {

PAGE_IMPORT("page", "requestFrames") void RequestFrames(int on);

}  // namespace imports

namespace {

constexpr double MillisecondsPerSecond = 1000;

Frame running;
/// Counts the loops that have been run, so that a frame can tell whether another loop has taken the place of its own.
std::uint64_t generation = 0;
std::optional<double> lastFrameMilliseconds;

}  // namespace

void Run(Frame frame) {
    running = std::move(frame);
    ++generation;
    lastFrameMilliseconds.reset();
    imports::RequestFrames(running ? 1 : 0);
}

bool Running() {
    return static_cast<bool>(running);
}

/// The page's animation frame, at its clock in milliseconds.
PAGE_EXPORT("tirvast_frame") void PageFrame(double milliseconds) {
    if (!running) return;
    const double last = lastFrameMilliseconds.value_or(milliseconds);
    lastFrameMilliseconds = milliseconds;
    const std::uint64_t started = generation;
    const Frame frame = running;
    if (!frame((milliseconds - last) / MillisecondsPerSecond) && generation == started) Run({});
}

}  // namespace engine::PageLoop
