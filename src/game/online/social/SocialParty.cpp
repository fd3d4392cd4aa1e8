#include "game/online/social/SocialParty.h"

namespace game {
namespace {

struct Party {
    std::string id;
};

}  // namespace

const std::string& SocialParty::PartyId() {
    return Service<Party>().id;
}

}  // namespace game
