#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/Prelude.h"

namespace game {

/// The overlay of the opening story. It shows, times and reports presses, and decides nothing.
class StoryUI final : public Component {
public:
    struct Question {
        std::string title, body, yes, no;
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// A span of the story, which passes in a moment while it is being skipped.
    float Dur(float seconds) const { return skipping ? seconds * .15f : seconds; }
    void ShowSkip(bool on) { skipButton->Owner().SetActive(on && !skipping); }
    void EndSkip() { skipping = false; }

    void SetBlackout(float alpha) { blackout->color.a = alpha; }
    Routine FadeBlack(float to, float seconds);
    Routine Flash(float up, float down, std::function<void()> atPeak);
    Routine Letterbox(bool on, float seconds);

    Routine Title(std::string big, std::string small, float hold);
    Routine Narrate(std::string text);
    /// Types the line out, and ends when the player has read it.
    Routine Say(std::string speaker, std::string line);
    void HideDialogue() { dialogueRoot->SetActive(false); }
    void ShowHint(const std::string& text);
    Routine Confirm(Question question, bool* yes);

    void AddTag(const std::string& label, const Color& color);
    void PlaceTag(int index, const Vec2& pixel, bool visible);
    void ShowTags(bool on);
    bool TagsVisible() const { return tagRoot->ActiveSelf(); }
    /// The tag that was pressed since the last call.
    std::optional<int> PollTag() { return std::exchange(tagTapped, std::nullopt); }

private:
    bool Pressed();
    void SetBars(float shown);

    Ref<engine::UiImage> blackout, flash;
    Ref<engine::UiRect> barTop, barBottom;
    Ref<Entity> dialogueRoot, nextArrow, confirmRoot, tagRoot, tagTemplate;
    Ref<engine::Text> speakerText, bodyText, narrationText, titleBig, titleSmall, hintText;
    Ref<engine::Text> confirmTitle, confirmBody, confirmYesLabel, confirmNoLabel;
    Ref<engine::CanvasGroup> narration, titleCard;
    Ref<engine::Button> advanceButton, skipButton, confirmYes, confirmNo;

    std::vector<Ref<engine::UiRect>> tags;
    std::optional<int> tagTapped;
    std::optional<bool> confirmAnswer;
    bool advance = false, skipping = false;
    float bars = 0.f;
};

}  // namespace game
