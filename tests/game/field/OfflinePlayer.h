#pragma once

#include "engine/ContentTest.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"

namespace test {

/// A player whose record is held without its file and without the server, and the notices that the game posts.
class OfflinePlayer : public ContentTest {
protected:
    OfflinePlayer() : session(Open()) {}

    core::SaveData& Record() { return session.Data; }

    game::SaveSession& session;
    std::vector<std::string> notices;

private:
    static game::SaveSession& Open() {
        engine::Entity& holder = engine::Entity::Create("Save");
        holder.SetActive(false);
        auto& opened = holder.Add<game::SaveSession>();
        opened.useSaveFile = false;
        holder.SetActive(true);
        return opened;
    }

    base::Subscription listening =
        game::GameMessages::Posted.Subscribe([this](const std::string& notice) { notices.push_back(notice); });
};

}  // namespace test
