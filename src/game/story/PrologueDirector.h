#pragma once

#include "engine/assets/Template.h"
#include "game/story/PrologueScript.h"
#include "game/story/StoryUI.h"
#include "game/story/actors/GuardianOfLight.h"
#include "game/story/actors/PrologueEgg.h"
#include "game/story/staging/StoryCamera.h"
#include "game/story/staging/StoryTakeOver.h"

namespace game {

/// Plays the opening story to a new character, from the narration to the first partner. It destroys its own entity
/// when the story is over, or has been told before.
class PrologueDirector final : public Component {
public:
    /// The name tags follow their eggs as the camera and the eggs have placed them for the frame.
    static constexpr int Order = StoryCamera::Order + 1;

    void Describe(Fields& fields) override;
    void OnStart() override { Run(Begin()); }
    void OnLateFrame() override;

private:
    using Beat = PrologueScript::Beat;

    Routine Begin();
    Routine Story();
    void PlaceTamer();

    Routine Narration();
    Routine Wake();
    Routine WorldTree();
    Routine Descent();
    Routine Meeting();
    Routine Farewell(std::string partner);
    Routine GuardianLeaves();

    Routine RaiseEggs();
    Routine Choose(Ref<PrologueEgg>* chosen);
    void PlaceTags();
    std::optional<int> PollEggTap() const;
    Routine Inspect(Ref<PrologueEgg> egg, bool* yes);
    Routine Hatch(Ref<PrologueEgg> egg);
    void PlacePartner();
    StoryCamera::Shot EggOverview() const;

    Vec3 Wakes(float x, float y, float z) const { return wakePoint->Position() + Vec3(x, y, z); }
    engine::Wait Pause(float seconds) const { return Seconds(ui->Dur(seconds)); }
    void CamGo(const StoryCamera::Shot& shot, float seconds) { camera->Go(shot, ui->Dur(seconds)); }
    void CamSpeaker(bool guardianSpeaks);
    Routine Say(const Beat& beat) { return ui->Say(beat.guardian ? PrologueScript::Guardian() : tamerName, beat.text); }

    std::shared_ptr<engine::Template> uiTemplate;
    Ref<GuardianOfLight> guardian;
    std::vector<Ref<PrologueEgg>> eggs;
    Ref<Entity> wakePoint, guardianPoint;
    Ref<engine::ParticleSystem> hatchBurst;

    std::optional<StoryTakeOver> takeOver;
    Ref<StoryUI> ui;
    Ref<StoryCamera> camera;
    Ref<Entity> tamer;
    std::string tamerName;
    bool male = false;
};

}  // namespace game
