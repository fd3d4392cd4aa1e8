#pragma once

#include "bake/music/Recording.h"
#include "bake/oven/Job.h"

namespace bake {

/// A tune in ABC notation, as played by the General MIDI sound font in a small hall.
struct Performance {
    /// Refuses a tune about which abc2midi has anything to say, such as a bar of the wrong length.
    static Performance Of(Job& job, const std::string& source);

    Recording recording;
    /// Where the last bar ends. What follows is its ringing out.
    std::size_t scoreFrames = 0;
};

}  // namespace bake
