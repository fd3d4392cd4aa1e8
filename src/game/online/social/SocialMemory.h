#pragma once

#include <map>
#include <set>

#include "game/Prelude.h"

namespace game {

/// What this device remembers about other players, in the preferences. It is a service, and reads them when it is made.
class SocialMemory {
public:
    /// A set of player ids.
    class IdList {
    public:
        explicit IdList(std::string_view key);

        bool Has(std::string_view id) const { return ids.contains(id); }
        void Set(const std::string& id, bool listed);

    private:
        std::string_view key;
        std::set<std::string, std::less<>> ids;
    };

    SocialMemory();

    /// Empty for a player whose name was never seen.
    std::string NameOf(std::string_view id) const;
    void RememberName(const std::string& id, std::string name);

    IdList muted{"tirvast.muted"}, blocked{"tirvast.blocked"};

private:
    std::map<std::string, std::string, std::less<>> names;
};

}  // namespace game
