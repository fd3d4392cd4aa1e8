#include "game/online/social/Social.h"

#include "game/online/social/SocialMemory.h"

namespace game {

bool Social::IsMuted(std::string_view id) {
    return Service<SocialMemory>().muted.Has(id);
}

bool Social::IsBlocked(std::string_view id) {
    return Service<SocialMemory>().blocked.Has(id);
}

}  // namespace game
