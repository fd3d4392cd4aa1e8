/*
 * Plays a tune written in ABC into samples. The text goes through abc2midi, and FluidSynth then
 * renders the MIDI file block by block until the player reaches the last sixteenth of the score.
 * That moment is noted as `scoreFrames`, and a stretch of ringing is recorded after it for the
 * caller to fold back or cut. A fault in the tune or a sound font that won't load ends in a
 * refusal that names the source.
 */
#include "bake/music/Performance.h"

#include <regex>

#include <fluidsynth.h>

#include "bake/music/Workbench.h"

namespace bake {
namespace {

using engine::SourcePlace;

constexpr const char* SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
/// The synthesiser's own step, and so the precision of a loop's length.
constexpr int BlockFrames = 64;
constexpr int RingingFrames = 5 * Recording::SampleRate;
constexpr int LongestMinutes = 10;
/// abc2midi leaves a few ticks after the last bar, fewer than those of a sixteenth note.
constexpr int SixteenthTicks = 120;

constexpr std::pair<const char*, double> NumberSettings[] = {
    {"synth.sample-rate", Recording::SampleRate},
    {"synth.reverb.room-size", .72},
    {"synth.reverb.damp", .35},
    {"synth.reverb.width", .9},
    {"synth.reverb.level", .8},
};
constexpr std::pair<const char*, int> Switches[] = {
    {"synth.chorus.active", false},
    {"synth.dynamic-sample-loading", true},
    {"synth.lock-memory", false},
    {"player.reset-synth", false},
};

// Ties what a FluidSynth constructor returns to the function that deletes it. A failed constructor
// gives null, which the pointer holds without ever calling `destroy`.
template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* made, void (*destroy)(T*)) {
    return {made, destroy};
}

std::string ToMidi(const std::string& abc, const std::string& source) {
    const Workbench bench;
    bench.Write("tune.abc", abc);
    const std::string printed = bench.Run({"abc2midi", "tune.abc", "-o", "tune.mid"});
    std::smatch complaint;
    // At most nine digits are matched, so the number stays below 1,000,000,000 and `std::stoi`
    // cannot overflow. Only the first complaint is reported.
    if (std::regex_search(printed, complaint, std::regex(R"((?:Error|Warning) in line-char (\d{1,9})-\S+ : (.*))")))
        Refuse(SourcePlace::In(source, std::stoi(complaint[1])), "{}", complaint.str(2));
    if (!printed.contains("writing MIDI file")) Refuse(SourcePlace::In(source), "there is no tune in it");
    return bench.Read("tune.mid");
}

void Record(fluid_synth_t& synth, int frames, Recording& recording) {
    recording.samples.resize(recording.samples.size() + frames * Recording::Channels);
    // Taken after the resize, which may move the samples. Left starts at offset 0 and right at
    // offset 1, both in steps of two, so one call fills the block interleaved.
    float* room = std::span(recording.samples).last(frames * Recording::Channels).data();
    fluid_synth_write_float(&synth, frames, room, 0, Recording::Channels, room, 1, Recording::Channels);
}

/// FluidSynth sets its tables up with the first synthesiser, and not safely for several threads.
auto MakeSynth(fluid_settings_t& settings) {
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    // The settings have to be in place before the synthesiser is made, as it takes its sample rate
    // and other values from them then.
    for (const auto& [name, value] : NumberSettings) fluid_settings_setnum(&settings, name, value);
    for (const auto& [name, value] : Switches) fluid_settings_setint(&settings, name, value);
    return Owned(new_fluid_synth(&settings), delete_fluid_synth);
}

}  // namespace

// The settings, the synthesiser and the player are declared in the order in which they depend on
// each other, so they are destroyed in reverse, as FluidSynth requires.
Performance Performance::Of(Job& job, const std::string& source) {
    const std::string midi = ToMidi(job.Read(source), source);
    const auto settings = Owned(new_fluid_settings(), delete_fluid_settings);
    const auto synth = MakeSynth(*settings);
    if (!synth || fluid_synth_sfload(synth.get(), SoundFont, true) == FLUID_FAILED)
        Refuse(SourcePlace::In(source), "cannot load the sound font {}", SoundFont);
    const auto player = Owned(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    Performance performance;
    Recording& recording = performance.recording;
    Record(*synth, BlockFrames, recording);  // The player reads its file with the first block.
    // Rounds down to a whole sixteenth, so the stray ticks don't lengthen the loop: 7683 ticks
    // give 7680.
    const int lastTick = fluid_player_get_total_ticks(player.get()) / SixteenthTicks * SixteenthTicks;
    while (fluid_player_get_current_tick(player.get()) < lastTick) {
        if (recording.Frames() > LongestMinutes * 60 * Recording::SampleRate)
            Refuse(SourcePlace::In(source), "a tune may last {} minutes at most", LongestMinutes);
        Record(*synth, BlockFrames, recording);
    }
    // A multiple of 64 and never zero, since one block was recorded before the loop.
    // `Recording::WrapAround` divides by it.
    performance.scoreFrames = recording.Frames();
    Record(*synth, RingingFrames, recording);
    return performance;
}

}  // namespace bake
