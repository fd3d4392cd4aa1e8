#pragma once

#include "engine/ui/kit/Widget.h"
#include "game/Prelude.h"

namespace game {

/// The one yes-or-no question of the social screens. An invitation takes the place of a confirmation.
class SocialPrompt final : public Component {
public:
    using Answer = std::function<void(bool yes)>;

    /// Nothing is asked while an invitation waits.
    void Confirm(std::string_view question, std::function<void()> onYes);
    /// `answer` is called exactly once: with no when time runs out, or when another invitation waits.
    void AskInvite(const std::string& from, Answer answer);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Show(std::string_view question, std::string_view yesText, std::string_view noText, Answer answer);
    void Close(bool accepted);

    engine::Widget box, text, yes, no;
    Answer waiting;
    /// Only an invitation has one.
    std::optional<double> deadline;
};

}  // namespace game
