#pragma once

#include <string>
#include <vector>

/// Every line of the opening story. In Thai the tamer speaks as a man or as a woman.
namespace game::PrologueScript {

struct Beat {
    /// Else the tamer speaks.
    bool guardian;
    std::string text;
};

std::vector<std::string> OldWorld(bool male);
std::vector<std::string> Waking();
std::vector<Beat> Meeting(bool male);
std::vector<Beat> After(bool male, const std::string& partner);

std::string Guardian();
std::string ChooseLine();
std::string ChooseHint();
std::string HatchLine();
std::string Goal();

}  // namespace game::PrologueScript
