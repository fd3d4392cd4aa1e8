#pragma once

#include "game/Prelude.h"

namespace game {

/// Who plays on this device. It lives in the preferences and talks to no server.
class AccountService {
public:
    static constexpr std::string_view Guest = "guest", UsernameId = "username";

    /// What is wrong with a name, ready to show; nothing on success.
    using Complaint = std::optional<std::string>;

    static std::string PlayerId();
    static std::string PlayerName();
    static std::string Provider();
    static bool IsLoggedIn() { return !PlayerId().empty() && !PlayerName().empty(); }
    static bool IsGuest() { return Provider().empty() || Provider() == Guest; }

    static bool TermsAccepted();
    static void AcceptTerms(bool accepted);

    static Complaint LoginGuest(std::string_view name);
    static Complaint LoginLinked(std::string_view name, std::string_view provider);
    static Complaint Rename(std::string_view name);
    /// These two take a name that the server holds already, so they do not check it.
    static void AdoptLinked(std::string_view name, std::string_view provider);
    static void AdoptName(std::string_view name);
    /// Forgets only the name: a guest who comes back keeps their id.
    static void Logout();

    static inline Event<> Changed;
};

}  // namespace game
