/*
 * Bakes each tune into a loop: the score is performed, what rings beyond its end is mixed into its
 * beginning, and only then is it levelled, because the mixing changes the loudness.
 */
#include "bake/music/MusicStage.h"

#include "bake/music/Performance.h"

namespace bake {
namespace {

void BakeTune(Job& job, const std::string& source) {
    auto [recording, scoreFrames] = Performance::Of(job, source);
    recording.WrapAround(scoreFrames);
    if (!recording.Level()) Refuse(engine::SourcePlace::In(source), "the tune is silent");
    job.Write(WithExtension(source, ".ogg"), recording.ToOgg());
}

}  // namespace

Stage MusicStage() {
    return {.name = "music", .list = EachSource("music", ".abc"), .bake = BakeTune, .code = {"bake/music"}};
}

}  // namespace bake
