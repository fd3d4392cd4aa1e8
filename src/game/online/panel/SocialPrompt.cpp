/*
 * Puts one question at a time into one box and hands the choice to the function kept in waiting.
 * Both kinds of question go through Show and end in Close; an invitation also sets a deadline,
 * which OnFrame watches and which keeps other questions away.
 */
#include "game/online/panel/SocialPrompt.h"

#include "game/skin/Skin.h"

namespace game {
namespace {

using engine::Anchor, Skin::Finish;

constexpr double InviteSeconds = 20;
constexpr Vec2 Size{700.f, 250.f};

}  // namespace

void SocialPrompt::Confirm(std::string_view question, std::function<void()> onYes) {
    if (deadline) return;
    Show(question, Loc::T("ตกลง", "OK"), Loc::T("ยกเลิก", "Cancel"), [onYes](bool accepted) {
        if (accepted) onYes();
    });
}

void SocialPrompt::AskInvite(const std::string& from, Answer answer) {
    if (deadline) return answer(false);
    deadline = Time::Real() + InviteSeconds;
    // May replace an open confirmation. Its function is dropped uncalled, which equals a no, as a
    // confirmation does nothing on no.
    Show(Loc::T(from + " ชวนคุณเข้าปาร์ตี้", from + " invites you to a party"), Loc::T("เข้าร่วม", "Join"),
         Loc::T("ไม่ใช่ตอนนี้", "Not now"), std::move(answer));
}

void SocialPrompt::OnCreate() {
    box = Skin::AddWindow(engine::Widget(Owner()), "Question", Size);
    box.Area().Place({Anchor::Top, {0, -230}, Size});
    text = box.AddLabel("Text", {Anchor::Top, {0, -26}, {636, 120}}, "", {.size = 28, .minSize = 22});
    yes = Skin::AddButton(box, "Yes", {Anchor::Bottom, {-150, 32}, {260, 64}}, "", [this] { Close(true); },
                          {Finish::Green, 28});
    no = Skin::AddButton(box, "No", {Anchor::Bottom, {150, 32}, {260, 64}}, "", [this] { Close(false); },
                         {Finish::Glass, 28});
    box.SetShown(false);
}

void SocialPrompt::OnFrame() {
    if (deadline && Time::Real() > *deadline) Close(false);
}

void SocialPrompt::OnDestroy() {
    // An invitation still open when the scene goes is declined, so its sender's side isn't left
    // without an answer.
    if (waiting) waiting(false);
}

void SocialPrompt::Show(std::string_view question, std::string_view yesText, std::string_view noText, Answer answer) {
    waiting = std::move(answer);
    text.Caption().SetText(question);
    yes.Caption().SetText(yesText);
    no.Caption().SetText(noText);
    box.SetShown(true);
}

void SocialPrompt::Close(bool accepted) {
    box.SetShown(false);
    // The deadline and the waiting function are cleared before the call, so the answer may itself
    // ask the next question without being turned away or having it wiped.
    deadline.reset();
    std::exchange(waiting, {})(accepted);
}

}  // namespace game
