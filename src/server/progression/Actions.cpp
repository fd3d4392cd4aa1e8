/*
 * Carries out the actions that a game call can name, on the player's state held in the
 * ActionContext. Named looks the action up in a table. Load, import and newCharacter cope with a
 * missing save themselves, while events, capture and gacha are wrapped by InPlay, which demands
 * one and normalises the player before and after. Those three also leave details of their outcome
 * in the state's verdict. A failed Result refuses the action, but a single bad event is only
 * listed as rejected.
 */
#include "server/progression/Actions.h"

#include "base/JsonRecord.h"
#include "base/Lists.h"
#include "base/Text.h"
#include "core/boot/NameRules.h"
#include "core/careers/CareerRules.h"
#include "core/gacha/GachaRules.h"
#include "core/party/CaptureRules.h"
#include "core/sync/SyncBatch.h"
#include "server/progression/CareerExp.h"
#include "server/progression/RecordRepair.h"
#include "server/progression/events/Events.h"

namespace server {
namespace {

constexpr int LongestEventType = 32;

constexpr Pace::Limit CaptureLimit = Pace::GameLimit(core::CaptureRules::CooldownSeconds, 3);

struct NewCharacterRequest {
    std::string gender;
    std::string name;

    RECORD_FIELDS(gender, name)
};

// A request that leaves out hp01 keeps -1, which Capture refuses, so a missing value does not pass
// for a monster at 0.
struct CaptureRequest {
    std::string memberId;
    float hp01 = -1;
    int wildLevel = 0;

    RECORD_FIELDS(memberId, hp01, wildLevel)
};

struct GachaRequest {
    std::string banner;
    int count = 0;

    RECORD_FIELDS(banner, count)
};

void Normalise(const ActionContext& context) {
    Player(context.state, context.tables, context.call.now).Normalise();
}

base::Result<> Load(const ActionContext& context) {
    if (!context.state.save) return {};
    RepairPreferences(*context.state.save, context.tables);
    // Gems are added after the repair and before Normalise. A player with no save has returned
    // above and is given none.
    context.state.save->purse.AddGems(context.call.grantedGems);
    Normalise(context);
    return {};
}

/// Reads as much of a save as can be read: a field of the wrong type keeps its default.
core::SaveData Salvage(const base::Json& json) {
    base::Json readable = base::Json::object();
    const base::Json fields = base::ToJson(core::SaveData());
    // Each field is tried alone in an otherwise empty save, so a string where a number belongs
    // costs that field only and the others survive. The last parse is dereferenced unchecked
    // because each field in it has passed this test.
    for (const auto& [key, fallback] : fields.items()) {
        if (json.contains(key) && base::FromJson<core::SaveData>({{key, json[key]}})) readable[key] = json[key];
    }
    return *base::FromJson<core::SaveData>(readable);
}

base::Result<> Import(const ActionContext& context) {
    // An import whose answer was lost comes again, and must then succeed like a load.
    if (context.state.save || !context.payload.contains("save")) return {};
    core::SaveData save = Salvage(context.payload["save"]);
    // Upgrade comes first, so that the test for a character and the repair both see the upgraded
    // form. A save without a character is not kept, yet the import succeeds.
    save.Upgrade();
    if (!save.characterCreated) return {};
    RepairRecord(save, context.tables, context.call.now);
    context.state.save = std::move(save);
    Normalise(context);
    return {};
}

base::Result<> NewCharacter(const ActionContext& context) {
    const auto request = base::FromJson<NewCharacterRequest>(context.payload);
    if (!request) return base::Fail(request);
    // A device that has no name yet sends it later, in a "name" event.
    if (!request->name.empty() && core::NameRules::Validate(request->name)) return base::Fail("not a valid name");

    core::SaveData save = core::SaveData::NewCharacter(request->gender);
    save.playerName = core::NameRules::Clean(request->name);
    // An earlier save may be replaced here, so these parts start empty along with the new one.
    context.state.spoils = {};
    context.state.whereabouts = {};
    context.state.wilds = {};
    context.state.save = std::move(save);
    Normalise(context);
    return {};
}

base::Result<> Events(Player& player, const ActionContext& context) {
    const auto events = context.payload.find("events");
    if (events == context.payload.end() || !events->is_array()) return base::Fail("events must be a list");
    if (events->size() > core::MostEventsPerBatch) return base::Fail("more than {} events", core::MostEventsPerBatch);

    // Hear runs before any event is applied, and so gets lastScene as it stood before the batch.
    player.state.whereabouts.Hear(*events, player.save.lastScene, player.now);
    for (const base::Json& json : *events) {
        const auto event = base::FromJson<GameEvent>(json);
        const base::Result<> applied = event ? ApplyEvent(player, *event) : base::Fail(event);
        // Of three events with a malformed second, the first and third are still applied, and the
        // batch succeeds with one entry here.
        if (!applied) player.state.verdict.rejected.push_back({EventTypeOf(json), applied.error().message});
    }
    return {};
}

base::Result<> Capture(Player& player, const ActionContext& context) {
    const auto request = base::FromJson<CaptureRequest>(context.payload);
    if (!request) return base::Fail(request);
    const auto& [memberId, hp01, wildLevel] = *request;
    // Species and level must match in the same spawner: a species that spawns at levels 5 and 9
    // cannot be claimed at level 7.
    const bool livesWild = std::ranges::any_of(player.tables.spawners, [&](const core::SpawnerKind& kind) {
        return kind.species == memberId && kind.level == wildLevel;
    });
    if (!livesWild || !player.tables.FindPartner(memberId)) return base::Fail("no such monster can be captured");
    if (base::Contains(player.save.ownedMembers, memberId)) return base::Fail("already owned");
    if (hp01 < 0 || hp01 > 1) return base::Fail("hp01 must be from 0 to 1");
    // The last of the checks, so a request refused above uses up none of the allowance.
    if (!player.state.captures.TryTake(CaptureLimit, player.now)) return base::Fail("too many captures");

    const double chance = core::CaptureRules::Chance(hp01, wildLevel, player.save.tamer.level) +
                          core::CareerRules::CaptureBonus(player.save.CareerLevel(core::CareerIds::Bondcatcher));
    const bool captured = player.state.verdict.captured = context.random.Next() < chance;
    if (captured) {
        player.eggs.LayCaptured(memberId, wildLevel, player.now);
        player.quests.Count("capture");
    }
    // A failed capture is still a successful action: it earns its own smaller or larger share of
    // experience through FailedCapture, and the verdict holds false.
    player.GrantCareerExp(core::CareerIds::Bondcatcher, captured ? CareerExp::Capture : CareerExp::FailedCapture);
    return {};
}

base::Result<> Gacha(Player& player, const ActionContext& context) {
    using core::GachaRules;
    const auto request = base::FromJson<GachaRequest>(context.payload);
    if (!request) return base::Fail(request);
    const core::GachaBanner& banner = GachaRules::ForGender(player.save.gender);
    const int count = request->count;
    if (request->banner != banner.id) return base::Fail("not this tamer's banner");
    if (count != 1 && count != GachaRules::TenPull) return base::Fail("count must be 1 or 10");
    // The checks all come before Pull, so a refused request draws no random number and leaves no
    // result in the verdict.
    if (player.save.purse.gems < GachaRules::Cost(banner, count)) return base::Fail("not enough gems");

    const auto hasItem = [&](std::string_view id) { return player.inventory.Count(id) > 0; };
    // Read before Apply is given the save, so the pull goes by the pity that stood before it.
    // Apply then works from the very results kept in the verdict.
    const int pity = GachaRules::Counter(player.save, banner.id).pity;
    player.state.verdict.gacha =
        GachaRules::Pull(banner, count, player.save.ownedCostumes, hasItem, pity, context.random);
    GachaRules::Apply(player.save, player.inventory, banner, count, *player.state.verdict.gacha);
    return {};
}

/// Makes an action of one that needs a record.
template <auto Apply>
base::Result<> InPlay(const ActionContext& context) {
    if (!context.state.save) return base::Fail("no character yet");
    Player player(context.state, context.tables, context.call.now);
    player.Normalise();
    // The result is held back while Normalise runs, so the player is normalised even when the
    // action is refused.
    const base::Result<> applied = Apply(player, context);
    player.Normalise();
    return applied;
}

constexpr Action Actions[] = {
    {"load", false, Load},
    {"import", false, Import},
    {"newCharacter", true, NewCharacter},
    {"events", true, InPlay<Events>},
    {"capture", true, InPlay<Capture>},
    {"gacha", true, InPlay<Gacha>},
};

}  // namespace

const Action* Action::Named(std::string_view name) {
    // The table lives as long as the program, so an action found in it can be kept by pointer.
    return base::Find(Actions, name, &Action::name);
}

std::string EventTypeOf(const base::Json& event) {
    // An event that is no object, or whose "t" is missing or not a string, gives an empty type, so
    // even such an event can be listed as rejected. A longer type is cut to 32 UTF-16 units, which
    // bounds what a batch can put into the verdict.
    if (!event.contains("t") || !event["t"].is_string()) return "";
    return std::string(base::Utf16Prefix(event["t"].get_ref<const std::string&>(), LongestEventType));
}

}  // namespace server
