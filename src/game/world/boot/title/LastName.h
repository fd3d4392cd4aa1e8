#pragma once

#include "engine/platform/Preferences.h"
#include "game/account/AccountService.h"

/// The name last chosen on this device, which the name box offers again.
namespace game::LastName {

inline constexpr std::string_view Key = "tirvast.account.lastName";

inline std::string Get() {
    return engine::Preferences::GetString(Key);
}
inline void Remember() {
    engine::Preferences::SetString(Key, AccountService::PlayerName());
}
inline void Forget() {
    engine::Preferences::Delete(Key);
}

}  // namespace game::LastName
