/*
 * Plays the story overlay as routines that a caller awaits: fades, bars, a title card, narration,
 * dialogue and a yes-or-no question. Button callbacks set flags, and the routines test those flags
 * as frames pass. Clicks to go on and the two keys are read through Pressed, which uses the click
 * up, so two routines that wait for a press must not run at once. Skipping stays set until EndSkip
 * and shortens the narration and dialogue that follow.
 */
#include "game/story/StoryUI.h"

#include "base/Text.h"
#include "engine/input/Input.h"

namespace game {
namespace {

constexpr float BarHeight = 130.f;
constexpr float CharsPerSecond = 38.f;
constexpr float TagTint = .55f;
constexpr double LeastNarrationSeconds = .5, MostNarrationSeconds = 7;

// The lambda holds copies, since it goes on running after this function has returned.
Routine FadeGroup(Ref<engine::CanvasGroup> group, float from, float to, float seconds) {
    return Over(seconds, [=](float u) { group->alpha = Lerp(from, to, u); });
}

}  // namespace

TIRVAST_COMPONENT(StoryUI);

void StoryUI::Describe(Fields& fields) {
    fields.Required("blackout", blackout);
    fields.Required("flash", flash);
    fields.Required("barTop", barTop);
    fields.Required("barBottom", barBottom);
    fields.Required("dialogueRoot", dialogueRoot);
    fields.Required("speakerText", speakerText);
    fields.Required("bodyText", bodyText);
    fields.Required("nextArrow", nextArrow);
    fields.Required("advanceButton", advanceButton);
    fields.Required("skipButton", skipButton);
    fields.Required("narration", narration);
    fields.Required("narrationText", narrationText);
    fields.Required("titleCard", titleCard);
    fields.Required("titleBig", titleBig);
    fields.Required("titleSmall", titleSmall);
    fields.Required("hintText", hintText);
    fields.Required("tagRoot", tagRoot);
    fields.Required("tagTemplate", tagTemplate);
    fields.Required("confirmRoot", confirmRoot);
    fields.Required("confirmTitle", confirmTitle);
    fields.Required("confirmBody", confirmBody);
    fields.Required("confirmYes", confirmYes);
    fields.Required("confirmNo", confirmNo);
    fields.Required("confirmYesLabel", confirmYesLabel);
    fields.Required("confirmNoLabel", confirmNoLabel);
}

void StoryUI::OnCreate() {
    advanceButton->Clicked.Listen([this] { advance = true; });
    confirmYes->Clicked.Listen([this] { confirmAnswer = true; });
    confirmNo->Clicked.Listen([this] { confirmAnswer = false; });
    skipButton->Clicked.Listen([this] {
        // Sets advance too, so that a line still being typed takes the skip as a press and shows
        // whole.
        skipping = advance = true;
        ShowSkip(false);
    });
    SetBars(0.f);
}

// Starts from the alpha at the time of the call, so a fade that takes over from another goes on
// without a jump.
Routine StoryUI::FadeBlack(float to, float seconds) {
    return Over(seconds, [this, to, from = blackout->color.a](float u) { SetBlackout(Lerp(from, to, SmoothStep(u))); });
}

// atPeak runs while the flash is opaque, which hides a change of scene made there. It must hold a
// function, as calling an empty one throws.
Routine StoryUI::Flash(float up, float down, std::function<void()> atPeak) {
    co_await Over(up, [this](float u) { flash->color.a = u; });
    atPeak();
    co_await NextFrame();
    co_await Over(down, [this](float u) { flash->color.a = 1.f - SmoothStep(u); });
}

Routine StoryUI::Letterbox(bool on, float seconds) {
    return Over(seconds, [this, on, from = bars](float u) { SetBars(Lerp(from, on ? 1.f : 0.f, SmoothStep(u))); });
}

// The fades keep their length while skipping: a hold of 3 takes 1.2 + 3 + 1 = 5.2 seconds.
Routine StoryUI::Title(std::string big, std::string small, float hold) {
    titleBig->SetText(big);
    titleSmall->SetText(small);
    co_await FadeGroup(titleCard, 0.f, 1.f, 1.2f);
    co_await Seconds(hold);
    co_await FadeGroup(titleCard, 1.f, 0.f, 1.f);
}

Routine StoryUI::Narrate(std::string text) {
    narrationText->SetText(text);
    advance = false;
    // Chosen once, so a skip pressed during a line still leaves that line its slow fade out.
    const float fade = skipping ? .05f : .6f;
    co_await FadeGroup(narration, 0.f, 1.f, fade);
    // A skip while the line waits is a press like any other: too early, and it is used up.
    co_await (skipping ? Seconds(.1f) : Until([this, since = Time::Now()] {
        // Counted from the end of the fade in. A click made during that fade is still held in
        // advance, and the first test uses it up as too early.
        const double shown = Time::Now() - since;
        return (Pressed() && shown > LeastNarrationSeconds) || shown >= MostNarrationSeconds;
    }));
    co_await FadeGroup(narration, 1.f, 0.f, fade);
}

Routine StoryUI::Say(std::string speaker, std::string line) {
    dialogueRoot->SetActive(true);
    speakerText->SetText(speaker);
    bodyText->SetText(skipping ? line : "");
    advance = false;
    if (skipping) {
        co_await Seconds(.12f);
        co_return;
    }

    // Each wait comes before its test, so that one key press never counts for two steps.
    for (float shown = 0.f; shown < static_cast<float>(base::Utf16Length(line));
         shown += CharsPerSecond * Time::Delta()) {
        // At 38 UTF-16 units a second, a line of 76 units takes about two seconds.
        bodyText->SetText(base::Utf16Prefix(line, static_cast<int>(shown)));
        co_await NextFrame();
        if (Pressed()) break;
    }
    bodyText->SetText(line);
    nextArrow->SetActive(true);
    do {
        nextArrow->SetLocalScale(1.f + .15f * static_cast<float>(std::sin(6 * Time::Now())));
        co_await NextFrame();
    } while (!Pressed() && !skipping);
    nextArrow->SetActive(false);
}

void StoryUI::ShowHint(const std::string& text) {
    hintText->Owner().SetActive(!text.empty());
    hintText->SetText(text);
}

// Only the two buttons answer; keys and skipping do not. An old answer is cleared first, or it
// would end the wait at once. The caller's bool must outlive the wait, as it is written last.
Routine StoryUI::Confirm(Question question, bool* yes) {
    confirmTitle->SetText(question.title);
    confirmBody->SetText(question.body);
    confirmYesLabel->SetText(question.yes);
    confirmNoLabel->SetText(question.no);
    confirmAnswer.reset();
    confirmRoot->SetActive(true);
    co_await Until([this] { return confirmAnswer.has_value(); });
    confirmRoot->SetActive(false);
    *yes = *confirmAnswer;
}

void StoryUI::AddTag(const std::string& label, const Color& color) {
    // The click reports this same number and PlaceTag looks it up, so tags must keep their places
    // in the list.
    const int index = static_cast<int>(tags.size());
    Entity& tag = tagTemplate->Copy(tagRoot);
    tag.name = fmt::format("Tag_{}", index);
    tag.Get<engine::Button>()->Clicked.Listen([this, index] { tagTapped = index; });
    tag.Get<engine::UiImage>()->color = Lerp(Color::White, color, TagTint);
    tag.GetInChildren<engine::Text>()->SetText(label);
    tags.emplace_back(tag.Get<engine::UiRect>());
}

void StoryUI::PlaceTag(int index, const Vec2& pixel, bool visible) {
    tags[index]->Owner().SetActive(visible);
    tags[index]->SetScreenPosition(pixel);
}

void StoryUI::ShowTags(bool on) {
    // Drops an earlier tap, so that PollTag cannot report it for a new choice.
    tagTapped.reset();
    tagRoot->SetActive(on);
}

// A click is handed out once, but a key can read as pressed again within the same frame, so
// callers wait a frame between two tests.
bool StoryUI::Pressed() {
    return std::exchange(advance, false) || engine::Input::Pressed(engine::Key::Space) ||
           engine::Input::Pressed(engine::Key::Enter);
}

// At 0 the bars are moved out by their full height, at 1 they are in place; .5 gives offsets of 65
// and -65. The value is kept for Letterbox to start from.
void StoryUI::SetBars(float shown) {
    bars = shown;
    barTop->SetPosition({0.f, (1.f - shown) * BarHeight});
    barBottom->SetPosition({0.f, (shown - 1.f) * BarHeight});
}

}  // namespace game
