#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/AspectFitter.h"
#include "engine/video/VideoPlayer.h"
#include "game/Prelude.h"

namespace game {

/// The video at launch. It can be skipped, and one that does not play holds nobody up.
class IntroVideoView final : public Component {
public:
    Routine Play();

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Routine Watch();
    Routine FadeOut();

    Ref<engine::VideoPlayer> player;
    Ref<engine::RawImage> screen;
    Ref<engine::AspectFitter> fitter;
    Ref<engine::CanvasGroup> group, skipHint;

    bool finished = false;
    Subscriptions notices;
};

}  // namespace game
