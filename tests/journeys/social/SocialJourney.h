#pragma once

#include "core/TirvastInfo.h"
#include "drive/Companion.h"
#include "game/online/chat/NetChat.h"
#include "game/online/player/NetTamer.h"
#include "journeys/FieldJourney.h"

namespace test {

/// Mali's journey, on which other players join her, each in a game of their own.
class SocialJourney : public FieldJourney {
protected:
    /// These two wait until the newcomer is in the map's room.
    void Arrive(std::string_view scene = core::TirvastInfo::CapitalScene);
    Companion& Meet(const std::string& name, std::vector<std::string> driverOptions = {});
    /// Where those who come from now on take up their game.
    void ResumeAt(const engine::Vec3& spot);

    /// Mali's copy of another player.
    static game::NetTamer& Player(std::string_view name);
    static std::vector<std::string> ChatTexts();

    /// From the closed chat, which it closes again.
    void Say(std::string_view line);
    static void Say(Companion& speaker, const std::string& line);
    void OpenCardOf(std::string_view name);
    /// Leaves the social window closed.
    void Invite(std::string_view name);
    void FormPartyWith(Companion& other, std::string_view name);

    /// Also fails on the others' warnings.
    void TearDown() override;

    std::deque<Companion> others;

private:
    std::string map;
};

}  // namespace test
