#pragma once

#include "base/Event.h"
#include "engine/audio/Voice.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

class TheoraDecoder;
class VideoClip;

/// Plays a video once, on real time, into a texture and through the mixer. Disabling it stops it.
class VideoPlayer final : public Component {
public:
    static constexpr int Order = EngineOrder;

    VideoPlayer();
    ~VideoPlayer() override;

    /// The path of a `VideoClip`, which is not loaded before `Prepare`.
    std::string video;
    float volume = 1.f;

    base::Event<> Ended;
    /// With the reason. The player has stopped by then.
    base::Event<const std::string&> Failed;

    /// Loads the video in the background.
    void Prepare();
    bool Prepared() const { return picture != nullptr; }
    /// The present frame, at the video's size; null unless the player is prepared.
    const std::shared_ptr<Texture>& Picture() const { return picture; }

    /// Does nothing unless the player is prepared.
    void Play();
    bool Playing() const { return playing; }
    double Seconds() const { return seconds; }
    /// Lets go of the video, too.
    void Stop();

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    Routine Load();
    base::Result<> Open(std::shared_ptr<VideoClip> loaded);
    base::Result<> ShowFrame(std::size_t frame);
    void Fail(const base::Error& error);

    RunningRoutine loading;
    std::shared_ptr<VideoClip> clip;
    std::unique_ptr<TheoraDecoder> decoder;
    std::size_t nextPacket = 0;
    std::shared_ptr<Texture> picture;
    std::shared_ptr<Voice> sound;
    bool playing = false;
    double seconds = 0;
};

}  // namespace engine
