/*
 * Takes a pull from the check of the gems to the applied prizes. The draw comes from the server
 * while syncing is active and from a local random source otherwise, and both lead through the same
 * finishing step, which writes the save, raises Changed and then answers the caller. One flag,
 * shared through a service, keeps a second pull from starting while the server's draw is awaited.
 * The name tables serve only for display.
 */
#include "game/field/items/GachaService.h"

#include "base/Lists.h"
#include "base/NumberFormat.h"
#include "core/Random.h"
#include "game/account/ServerSync.h"
#include "game/state/SaveSession.h"

namespace game {
namespace {

using core::GachaResult, core::GachaRules;

struct PullState {
    bool awaited = false;
};

struct PrizeName {
    std::string_view id, th, en;
};

constexpr PrizeName Costumes[] = {
    {"male_mage", "ชุดจอมเวทราตรี", "Night Mage Outfit"},
    {"thai_suit", "ชุดไทย", "Thai Dress"},
    {"witch_star", "ชุดแม่มดดวงดาว", "Starlight Witch Outfit"},
    {"fairy_sakura", "ชุดนางฟ้าซากุระ", "Sakura Fairy Outfit"},
    {"male_paladin", "ชุดพาลาดินแสงทอง", "Golden Paladin Outfit"},
    {"dragon_princess", "ชุดเจ้าหญิงมังกร", "Dragon Princess Outfit"},
    {"female_adventure", "ชุดนักผจญภัย", "Adventurer"},
};

constexpr PrizeName Items[] = {
    {"acc_moon_bag", "กระเป๋าจันทร์เสี้ยว", "Crescent Moon Bag"},
    {"acc_sakura_bag", "กระเป๋าซากุระ", "Sakura Handbag"},
    {"hatch_catalyst", "ตัวเร่งฟักไข่", "Hatch Catalyst"},
    {"ring_azure_gem", "แหวนอัญมณีฟ้า", "Azure Gem Ring"},
    {"incubator_warmth", "ไออุ่นฟักไข่", "Incubator Warmth"},
    {"acc_dragon_brooch", "เข็มกลัดปีกมังกร", "Dragon Wing Brooch"},
    {"helm_indigo_steel", "หมวกเหล็กครามเข้ม", "Indigo Steel Helm"},
    {"charm_storm_feather", "ขนนกพายุ", "Storm Feather"},
};

std::string NameIn(std::span<const PrizeName> names, std::string_view id) {
    const PrizeName* name = base::Find(names, id, &PrizeName::id);
    // An id missing from the table is returned as it is, so a new prize still shows something.
    return name ? Loc::T(name->th, name->en) : std::string(id);
}

// Only reads the save. The prizes that are owned and the pity so far go into the draw, and Apply
// does the writing.
GachaResult DrawLocally(const SaveSession& session, const core::GachaBanner& banner, int count) {
    core::Random random(Random().Bits());
    const auto hasItem = [&](std::string_view id) { return session.Inventory.Count(id) > 0; };
    return GachaRules::Pull(banner, count, session.Data.ownedCostumes, hasItem, GachaService::Counter(banner.id).pity,
                            random);
}

void Apply(const core::GachaBanner& banner, int count, const GachaResult& result) {
    SaveSession* session = SaveSession::Instance();
    if (!session) return;
    GachaRules::Apply(session->Data, session->Inventory, banner, count, result);
    // Saved before the event, so listeners find the new state already persisted.
    session->Persist();
    GachaService::Changed.Raise();
}

}  // namespace

int GachaService::Gems() {
    const SaveSession* session = SaveSession::Instance();
    return session ? session->Data.purse.gems : 0;
}

core::GachaCounter GachaService::Counter(std::string_view bannerId) {
    if (SaveSession* session = SaveSession::Instance()) return GachaRules::Counter(session->Data, bannerId);
    // Without a save the counter carries just the banner's id.
    return {.banner = std::string(bannerId)};
}

bool GachaService::OwnsCostume(std::string_view id) {
    const SaveSession* session = SaveSession::Instance();
    return session && base::Contains(session->Data.ownedCostumes, id);
}

int GachaService::OwnedCostumes(const Banner& banner) {
    return static_cast<int>(std::ranges::count_if(banner.costumes, OwnsCostume));
}

bool GachaService::Pulling() {
    return Service<PullState>().awaited;
}

void GachaService::Pull(const Banner& banner, int count, Done done) {
    // Holds its own copy of the callback, because a refusal may come long after Pull has returned.
    const auto refuse = [done](std::string_view th, std::string_view en) { done(base::Fail("{}", Loc::T(th, en))); };
    SaveSession* session = SaveSession::Instance();
    if (!session || Pulling()) return refuse("ยังหมุนไม่ได้ตอนนี้", "You can't pull right now");
    // Tests the gems without taking them, so a refused pull has nothing to give back.
    if (const int cost = GachaRules::Cost(banner, count); Gems() < cost)
        return refuse(fmt::format("เพชรไม่พอ (ต้องใช้ {})", cost), fmt::format("Not enough gems (need {})", cost));

    // The banner is captured by value: the caller's object may be gone when the server answers.
    const auto finish = [banner, count, done](const GachaResult& result) {
        Apply(banner, count, result);
        done(result);
    };
    if (!ServerSync::Active) return finish(DrawLocally(*session, banner, count));

    // Set before the request, so an answer that came during the call itself would still leave the
    // flag cleared.
    Service<PullState>().awaited = true;
    ServerSync::RequestGacha(banner.id, count, [finish, refuse](const GachaResult* result) {
        // Cleared before the result is passed on, so listeners see the pull as over and the
        // callback may start the next one.
        Service<PullState>().awaited = false;
        // A null result is the server's refusal; nothing has been applied by then.
        if (result) return finish(*result);
        refuse("เซิร์ฟเวอร์ไม่รับการหมุนครั้งนี้ ลองใหม่อีกครั้ง", "The server didn't accept this pull. Please try again");
    });
}

std::string GachaService::CostumeName(std::string_view id) {
    return NameIn(Costumes, id);
}

std::string GachaService::ItemName(std::string_view id) {
    return NameIn(Items, id);
}

std::string GachaService::Describe(const core::GachaReward& reward) {
    const auto& [kind, id, count] = reward;
    if (kind == "costume") return CostumeName(id);
    // Three feathers read "Storm Feather x3"; a single one has no number.
    if (kind == "item") return ItemName(id) + (count >= 2 ? fmt::format(" x{}", count) : "");
    if (kind == "gems")
        return Loc::T(fmt::format("เพชร {} (มีครบทุกชุดแล้ว)", count), fmt::format("Gems {} (all outfits owned)", count));
    // Any other kind is worded as coins. An id with them names the item already owned: 500 with
    // ring_azure_gem reads "500 coins (already have Azure Gem Ring)".
    const std::string coins = base::Grouped(count) + Loc::T(" เหรียญ", " coins");
    return id.empty() ? coins : coins + Loc::T(" (มี" + ItemName(id) + " แล้ว)", " (already have " + ItemName(id) + ")");
}

}  // namespace game
