/*
 * Runs one call against a player's stored text and returns the answer with whatever must be
 * stored. Run parses the text, Decide checks the payload and the session and applies the action to
 * the parsed state in place, and WithRecord turns the result into JSON. Queued actions pass
 * through RunQueued first, which sorts out repeated, old and far-off batch ids. Since an action
 * may fail halfway, changes count only when Run serialises the state after an accepted call.
 */
#include "server/progression/Script.h"

#include "base/Files.h"
#include "base/JsonRecord.h"
#include "core/sync/SyncBatch.h"
#include "server/progression/Actions.h"

namespace server {
namespace {

constexpr std::size_t LongestSession = 64;
constexpr std::int64_t HighestBatchId = std::int64_t{1} << 53;
// The game sends the id after the last, and the same again when it gets no answer. The leeway is for a store put back
// from a backup, whose players are a little ahead of it; it would take billions of calls to use up the ids.
constexpr std::int64_t MostBatchesAhead = 1'000;

struct Envelope {
    std::string _sid;

    RECORD_FIELDS(_sid)
};

base::Result<PlayerState> ReadState(std::string_view text) {
    if (text.empty()) return PlayerState();
    return base::FromJsonText<PlayerState>(text);
}

// Empty while there is no record, so the call that creates one also reports a standing.
std::optional<Standing> StandingOf(const PlayerState& state) {
    return state.save ? std::optional(Standing::Of(*state.save)) : std::nullopt;
}

core::ServerResponse Refusal(std::string why) {
    return {.error = std::move(why)};
}

core::ServerResponse Acceptance(Verdict verdict, bool replay) {
    return {.ok = true,
            .replay = replay,
            .captured = verdict.captured,
            .hatched = std::move(verdict.hatched),
            .rejected = std::move(verdict.rejected),
            .gacha = std::move(verdict.gacha)};
}

/// For a batch older than the last. It is answered as accepted, since only such an answer tells the game which id is
/// next, but with every event rejected, so that no claim is paid.
Verdict StaleVerdict(const base::Json& payload) {
    Verdict verdict;
    // Indexing a const object by a missing key is undefined, so the key is tested first.
    if (!payload.contains("events")) return verdict;
    for (const base::Json& event : payload["events"]) {
        // Bounds the answer however many events the payload holds.
        if (verdict.rejected.size() == core::MostEventsPerBatch) break;
        verdict.rejected.push_back({EventTypeOf(event), "an old batch"});
    }
    return verdict;
}

core::ServerResponse RunQueued(const Action& action, const std::string& session, const ActionContext& context) {
    PlayerState& state = context.state;
    const std::int64_t batchId = context.call.batchId;
    if (!state.session.empty() && session != state.session) {
        return {.error = "signed in on another device", .elsewhere = true};
    }
    if (batchId <= 0 || batchId > HighestBatchId) return Refusal("batchId is out of range");
    // With 7 as the last batch, 7 is replayed, 6 gets a stale verdict, 8 to 1007 run, and 1008 is
    // refused. The range check above comes first, so this subtraction works on a positive id.
    if (batchId - state.lastBatch > MostBatchesAhead) return Refusal("batchId is too far ahead");
    if (batchId == state.lastBatch) return Acceptance(state.verdict, true);
    if (batchId < state.lastBatch) return Acceptance(StaleVerdict(context.payload), true);

    // The state is touched only from here on. The verdict is cleared before the action runs,
    // because what it holds afterwards is both the answer and what a replay will repeat. If the
    // action fails, Run drops the state, so the id is not used up.
    state.session = session;
    state.lastBatch = batchId;
    state.verdict = {};
    const base::Result<> applied = action.apply(context);
    return applied ? Acceptance(state.verdict, false) : Refusal(applied.error().message);
}

core::ServerResponse Decide(PlayerState& state, const ScriptCall& call, const core::Tables& tables,
                            core::Random& random) {
    const Action* action = Action::Named(call.action);
    if (!action) return Refusal("unknown action");
    const base::Result<base::Json> payload = base::ParseJson(call.payload);
    const base::Result<Envelope> envelope = payload ? base::FromJson<Envelope>(*payload) : base::Fail(payload);
    if (!envelope) return Refusal("payload: " + envelope.error().message);
    const std::string& session = envelope->_sid;
    if (session.empty() || session.size() > LongestSession) return Refusal("payload: _sid must name the session");

    const ActionContext context = {state, call, *payload, tables, random};
    // Other actions skip the batch checks. A load also makes its session the current one, after
    // which queued calls from the former session are turned away.
    if (action->queued) return RunQueued(*action, session, context);
    if (call.action == "load") {
        state.session = session;
        // A record that a far id left at the last one has no next id: its count starts again, and the game that loads
        // it takes it from there.
        if (state.lastBatch >= HighestBatchId) state.lastBatch = 0;
    }
    const base::Result<> applied = action->apply(context);
    // Answers with an empty verdict and leaves the stored one alone, so the last batch can still
    // be replayed.
    return applied ? Acceptance({}, false) : Refusal(applied.error().message);
}

std::string WithRecord(core::ServerResponse response, PlayerState state) {
    response.lastBatch = state.lastBatch;
    response.exists = state.save.has_value();
    // The summary is made before the save is moved out on the next line.
    if (state.save) response.summary = state.save->Summary();
    response.state = std::move(state.save);
    return base::ToJsonText(response);
}

}  // namespace

base::Result<Script> Script::Load() {
    base::Result<core::Tables> tables = core::Tables::Parse([](std::string_view name) {
        return base::ReadFile(base::ContentFolder() / "baked" / "tables" / (std::string(name) + ".json"));
    });
    if (!tables) return base::Fail(tables);
    return Script(std::move(*tables));
}

base::Result<ScriptOutcome> Script::Run(std::string_view stored, const ScriptCall& call, core::Random& random) const {
    base::Result<PlayerState> state = ReadState(stored);
    // An unreadable record is an error and not a new player, since starting afresh would lead to
    // storing over it.
    if (!state) return base::Fail("a stored player cannot be read: {}", state.error().message);
    // Both values are copied now because Decide changes the state in place.
    const std::optional<Standing> before = StandingOf(*state);
    const std::string sessionBefore = state->session;

    core::ServerResponse response = Decide(*state, call, tables, random);
    // The state may be half changed, so the answer shows the stored one, read again. That text was
    // parsed above, so the result can be dereferenced. No new state is set, and nothing gets
    // stored.
    if (!response.ok) return ScriptOutcome{.answer = WithRecord(std::move(response), *ReadState(stored))};

    // A player's first session does not count as moved, since there was none before it.
    ScriptOutcome outcome = {.grantTaken = call.action == "load" && call.grantedGems > 0 && state->save,
                             .sessionMoved = !sessionBefore.empty() && state->session != sessionBefore};
    if (std::string text = base::ToJsonText(*state); text != stored) outcome.state = std::move(text);
    if (std::optional<Standing> after = StandingOf(*state); after != before) outcome.standing = std::move(after);
    // Must come last: it moves the state away, which the grant, the text and the standing are all
    // read from.
    outcome.answer = WithRecord(std::move(response), std::move(*state));
    return outcome;
}

core::PublicProfile Script::Profile(std::string_view stored, std::string playerId) {
    base::Result<PlayerState> state = ReadState(stored);
    // An unreadable player looks the same as one without a record: not found.
    if (!state || !state->save) return {.playerId = std::move(playerId)};

    core::SaveData& save = *state->save;
    core::PublicProfile profile = {.found = true,
                                   .playerId = std::move(playerId),
                                   .name = save.playerName,
                                   .gender = save.gender,
                                   .tamerLevel = save.tamer.level,
                                   .partnerCount = static_cast<int>(save.ownedMembers.size()),
                                   .eggCount = static_cast<int>(save.eggs.size())};
    for (const std::string& id : save.ownedMembers) {
        // May add a missing entry, but only to this local copy, which is never stored.
        const core::MonsterProgress& partner = save.GetOrCreate(id);
        profile.partners.push_back({id, partner.level, partner.bondLevel, std::to_underlying(partner.highestUnlocked)});
    }
    return profile;
}

}  // namespace server
