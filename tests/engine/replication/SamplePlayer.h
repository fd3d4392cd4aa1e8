/*
 * Supplies a networked player for session tests that writes incoming calls and health changes as
 * strings into heard, where a test can compare them in order. Session builds the player template
 * and then follows the given rooms, so the template is in place before the session has rooms to
 * work with.
 */
#pragma once

#include "engine/assets/Template.h"
#include "engine/replication/NetSession.h"
#include "engine/replication/RemoteCalls.h"
#include "engine/replication/Replicated.h"
#include "engine/scene/World.h"

namespace test {

/// A player's object with every kind of variable and call, which notes what happens to it.
class SamplePlayer final : public engine::NetObject {
public:
    enum class Mood : std::int32_t { Calm, Wild };

    struct Mark {
        std::uint16_t id = 0;
        engine::Vec3 position{};

        RECORD_FIELDS(id, position)
    };

    /// A session whose players are these, each with a child "Pet".
    static engine::NetSession& Session(net::Rooms& rooms) {
        // The JSON below refers to SamplePlayer by name, so the component is declared before the
        // template is loaded.
        [[maybe_unused]] TIRVAST_COMPONENT(SamplePlayer);
        auto& session = engine::Entity::Create("Session").Add<engine::NetSession>();
        session.playerTemplate = engine::Template::Load(R"({"name": "Player", "SamplePlayer": {}, "NetTransform": {},
            "children": [{"name": "Pet", "NetTransform": {}}]})")
                                     .value();
        session.Follow(rooms);
        return session;
    }

    void OnSpawn() override {
        // Sixteen code points, or 48 bytes of UTF-8, exceed a FixedText<10> whether it counts
        // characters or bytes.
        name.Set("ชื่อที่ยาวเกินไป");
        // Listening starts at spawn. A change from 100 to 80 is noted as "hp 100 80".
        hp.Changed.Listen([this](int old, int now) { heard.push_back(fmt::format("hp {} {}", old, now)); });
    }

    engine::Replicated<engine::FixedText<10>> name{this};
    engine::Replicated<std::uint8_t> hp{this, 100};

    engine::ToOthers<engine::FixedText<512>, Mood> Say{this, &SamplePlayer::OnSay};
    engine::ToOthersUnreliably<std::vector<Mark>> Marks{this, &SamplePlayer::OnMarks};
    // The knock is noted in the sender's list, not in that of the object receiving the call.
    engine::ToRoomOwner<> Knock{this, [](SamplePlayer* sender) { sender->heard.emplace_back("knock"); }};
    engine::ToClient<float> Bite{this, &SamplePlayer::OnBite};

    std::vector<std::string> heard;

private:
    // The mood travels with the call but is not noted, so heard cannot show whether it arrived
    // intact.
    void OnSay(const std::string& text, Mood) { heard.push_back(text); }
    void OnMarks(const std::vector<Mark>& marks) { heard.push_back(fmt::format("{} marks", marks.size())); }
    // As a double, 2.5 prints as "bite 2.5", while a power such as .1f shows its long binary
    // expansion.
    void OnBite(float power) { heard.push_back(fmt::format("bite {}", static_cast<double>(power))); }
};

}  // namespace test
