#pragma once

#include "game/Prelude.h"

namespace game {

class CharacterFlowView;
class IntroVideoView;
class LoadingView;
class LoginView;
class PatchConfig;
class PatchView;

/// Takes the player from launch into the world, one screen after another. A screen holds them by not ending.
class BootFlow final : public Component {
public:
    /// Where the saved character last was, once their prologue is over.
    static std::string ResolveStartScene();

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Routine ShowScreens();

    Ref<IntroVideoView> intro;
    Ref<PatchView> patch;
    Ref<LoginView> login;
    Ref<CharacterFlowView> character;
    Ref<LoadingView> loading;
    std::shared_ptr<PatchConfig> config;
};

}  // namespace game
