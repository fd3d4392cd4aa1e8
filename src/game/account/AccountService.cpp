/*
 * Keeps the player's id, name, provider and consent as strings in the preferences, where a missing
 * value reads as empty. Names typed by the player are validated and cleaned first, while adopted
 * ones go straight in. Each login writes the id and provider before the name, because `CommitName`
 * is the step that flushes and raises `Changed`, and listeners must find the whole identity in
 * place.
 */
#include "game/account/AccountService.h"

#include "base/Guid.h"
#include "core/boot/NameRules.h"
#include "engine/platform/Preferences.h"
#include "game/account/CloudSync.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;
using core::NameRules;

constexpr std::string_view IdKey = "tirvast.account.id";
constexpr std::string_view NameKey = "tirvast.account.name";
constexpr std::string_view ProviderKey = "tirvast.account.provider";
constexpr std::string_view TermsKey = "tirvast.account.terms";

std::string NewId(std::string_view provider) {
    // The precision cuts the GUID to 12 characters, so a guest's id is "guest-" and those 12.
    return fmt::format("{}-{:.12}", provider, base::NewGuid());
}

void CommitName(std::string_view name) {
    Preferences::SetString(NameKey, name);
    Preferences::Flush();
    AccountService::Changed.Raise();
}

}  // namespace

std::string AccountService::PlayerId() {
    return Preferences::GetString(IdKey);
}

std::string AccountService::PlayerName() {
    return Preferences::GetString(NameKey);
}

std::string AccountService::Provider() {
    return Preferences::GetString(ProviderKey);
}

bool AccountService::TermsAccepted() {
    return Preferences::GetString(TermsKey) == "1";
}

void AccountService::AcceptTerms(bool accepted) {
    Preferences::SetString(TermsKey, accepted ? "1" : "");
}

AccountService::Complaint AccountService::LoginGuest(std::string_view name) {
    if (Complaint complaint = NameRules::Validate(name)) return complaint;
    // A returning guest keeps the id. A new one is made when there is none, or when the last login
    // was through another provider.
    if (PlayerId().empty() || Provider() != Guest) Preferences::SetString(IdKey, NewId(Guest));
    Preferences::SetString(ProviderKey, Guest);
    CommitName(NameRules::Clean(name));
    return std::nullopt;
}

AccountService::Complaint AccountService::LoginLinked(std::string_view name, std::string_view provider) {
    Complaint complaint = NameRules::Validate(name);
    if (!complaint) AdoptLinked(NameRules::Clean(name), provider);
    return complaint;
}

AccountService::Complaint AccountService::Rename(std::string_view name) {
    Complaint complaint = NameRules::Validate(name);
    if (!complaint) CommitName(NameRules::Clean(name));
    return complaint;
}

void AccountService::AdoptLinked(std::string_view name, std::string_view provider) {
    const std::string onlineId = CloudSync::PlayerId();
    // The online player's id wins, so that this device and the server name the same player. It is
    // empty until `CloudSync` is ready, and then a fresh id stands in.
    Preferences::SetString(IdKey, onlineId.empty() ? NewId(provider) : onlineId);
    Preferences::SetString(ProviderKey, provider);
    CommitName(name);
}

void AccountService::AdoptName(std::string_view name) {
    // An empty name would act as a logout, and an unchanged one would raise `Changed` for nothing.
    if (!name.empty() && name != PlayerName()) CommitName(name);
}

void AccountService::Logout() {
    CommitName("");
}

}  // namespace game
