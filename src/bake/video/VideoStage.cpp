/*
 * Bakes a storyboard into an Ogg video. The pictures are encoded first, the tune's pages are added
 * if there is one, and sorting by time then interleaves the two streams into one file.
 */
#include "bake/video/VideoStage.h"

#include "bake/music/Performance.h"
#include "bake/video/Compositor.h"
#include "bake/video/TheoraEncoder.h"
#include "engine/audio/OggPages.h"

namespace bake {
namespace {

std::vector<TimedPage> PicturePages(Job& job, const Storyboard& board) {
    Compositor compositor(job, board);
    TheoraEncoder encoder(board.width, board.height, board.framesPerSecond);
    const auto rate = static_cast<float>(board.framesPerSecond);
    // A length of .1 seconds at 24 frames a second is 2.4 frames and gives two, shown from 0 and
    // 1/24.
    const long frames = std::lround(board.seconds * rate);
    for (long frame = 0; frame < frames; ++frame)
        encoder.Add(compositor.FrameAt(static_cast<float>(frame) / rate), frame == frames - 1);
    // A member is not moved on return by itself, so without std::move all pages would be copied.
    return std::move(encoder.pages);
}

void AddSoundPages(Job& job, const Storyboard& board, std::vector<TimedPage>& pages) {
    const std::string source = "video/" + board.music;
    Recording recording = Performance::Of(job, source).recording;
    // Before Level, so that the tune is levelled as it stands after the cut.
    recording.EndAt(board.seconds);
    if (!recording.Level()) Refuse(engine::SourcePlace::In(source), "the tune is silent");

    double seconds = 0;
    OrRefuse(engine::ForEachOggPage(recording.ToOgg(), [&](ogg_page& page) {
        // Ogg gives a page on which no packet ends the position -1. The max lets such a page keep
        // the time before it, so times never fall.
        seconds = std::max(seconds, static_cast<double>(ogg_page_granulepos(&page)) / Recording::SampleRate);
        pages.emplace_back(page, seconds);
    }));
}

void BakeVideo(Job& job, const std::string& source) {
    const auto board = job.ReadRecipe<Storyboard>(source);
    std::vector<TimedPage> pages = PicturePages(job, board);
    if (!board.music.empty()) AddSoundPages(job, board, pages);

    // Must be stable, as pages of one stream often share a time and may not change places. Opening
    // pages, at -1, come before all others.
    std::ranges::stable_sort(pages, {}, &TimedPage::seconds);
    std::string file;
    for (const TimedPage& page : pages) file += page.bytes;
    job.Write(WithExtension(source, ".ogv"), std::move(file));
}

}  // namespace

Stage VideoStage() {
    return {.name = "video",
            .list = EachSource("video", ".yaml"),
            .bake = BakeVideo,
            .code = {"bake/video", "bake/music", "bake/sprites/Svg.cpp", "engine/math/Curve.cpp"}};
}

}  // namespace bake
