/*
 * Turns game events and requests into JSON items for the queue. Plain reports go through
 * QueueEvent and get no answer back; requests add a callback that reads the reply and completes a
 * promise or calls the caller's function. As Queue answers at once while the link is inactive,
 * requests also finish then, as refused. Text values get their quotes from ToJsonText, so callers
 * pass them bare.
 */
#include "game/account/ServerSync.h"

#include "base/JsonRecord.h"
#include "base/Lists.h"
#include "base/NumberFormat.h"
#include "game/account/AccountService.h"

namespace game {
namespace {

using Kind = SyncQueue::Kind;
using base::ToJsonText;

/// The keys of a "prefs" event, without the position and the braces.
std::string PrefsFields(const core::SaveData& data) {
    // The position is left out, so that walking alone does not make this text differ from
    // `lastPrefs`.
    return fmt::format(R"("t":"prefs","quickItems":{},"tutorialDone":{},"prologueDone":{},"equippedItems":{},)"
                       R"("lockedItems":{},"equippedCostume":{},"lastScene":{},"hasLastPos":{})",
                       ToJsonText(data.quickItems), data.tutorialDone, data.prologueDone,
                       ToJsonText(data.equippedItems), ToJsonText(data.lockedItems), ToJsonText(data.equippedCostume),
                       ToJsonText(data.lastScene), data.hasLastPos);
}

std::string PositionFields(const core::SaveData& data) {
    if (!data.hasLastPos) return "";
    return fmt::format(R"(,"lastX":{},"lastY":{},"lastZ":{},"lastYaw":{})", base::Decimal(data.lastX, 2),
                       base::Decimal(data.lastY, 2), base::Decimal(data.lastZ, 2), base::Decimal(data.lastYaw, 2));
}

std::string Field(std::string_view key, std::string_view text) {
    // The leading comma lets a field follow the type directly, and an absent one is just empty
    // text.
    return fmt::format(",{}:{}", ToJsonText(key), ToJsonText(text));
}

}  // namespace

std::string ServerSync::Quote(std::string_view text) {
    return ToJsonText(text);
}

void ServerSync::Kill(int level, int exp, std::string_view activeMemberId) {
    QueueEvent(fmt::format(R"({{"t":"kill","lvl":{},"exp":{},"active":{}}})", level, exp, Quote(activeMemberId)));
}

void ServerSync::Gold(int amount) {
    QueueEvent(fmt::format(R"({{"t":"gold","amount":{}}})", amount));
}

void ServerSync::Use(std::string_view itemId, std::string_view memberId) {
    QueueEvent(
        fmt::format(R"({{"t":"use","id":{}{}}})", Quote(itemId), memberId.empty() ? "" : Field("memberId", memberId)));
}

void ServerSync::Joined(std::string_view memberId) {
    Simple("first", "memberId", memberId);
}

void ServerSync::Simple(std::string_view type, std::string_view key, std::string_view value) {
    // Joined("m1") gives `{"t":"first","memberId":"m1"}`; without a key only the type is sent, and
    // `value` is ignored.
    QueueEvent(fmt::format(R"({{"t":{}{}}})", Quote(type), key.empty() ? "" : Field(key, value)));
}

void ServerSync::QueuePrefs(const core::SaveData& data) {
    // Leaves before `lastPrefs` changes, so preferences that were never queued are not taken for
    // sent.
    if (!Active) return;
    ServerSync& sync = Instance();
    const std::string prefs = PrefsFields(data);
    // Changed preferences go out at once; unchanged ones wait until the last position is more than
    // 30 s old.
    const bool positionDue = data.hasLastPos && Time::Real() - sync.lastPosSent > PositionSendSeconds;
    if (prefs == sync.lastPrefs && !positionDue) return;

    sync.lastPrefs = prefs;
    // The position goes along whichever reason caused the event, so the wait starts again in both
    // cases.
    if (data.hasLastPos) sync.lastPosSent = Time::Real();
    QueueEvent('{' + prefs + PositionFields(data) + '}');
}

void ServerSync::HurryPosition() {
    // Puts the last sending at -30: at 5 s of real time the gap is 35, which is over the limit of
    // 30.
    if (instance) instance->lastPosSent = -PositionSendSeconds;
}

void ServerSync::NewCharacter(std::string_view gender) {
    if (!Active) return;
    // With nothing to match, the next QueuePrefs sends the preferences in full for the new
    // character.
    Instance().lastPrefs.clear();
    Queue({Kind::NewCharacter,
           fmt::format(R"({{"gender":{},"name":{}}})", Quote(gender), Quote(AccountService::PlayerName()))});
}

void ServerSync::Request(std::string eventType, std::string eventJson, std::function<void(bool)> applied) {
    // TakeBatch sends a claim alone, so the event type is enough to find its rejection in the
    // reply.
    Queue({Kind::Claim, std::move(eventJson), [eventType, applied](const core::ServerResponse& response) {
               if (applied)
                   applied(response.ok && !base::Contains(response.rejected, eventType, &core::ServerRejection::t));
           }});
}

void ServerSync::ClaimQuest(std::string_view questId, std::function<void(bool)> applied) {
    Request("quest_claim", fmt::format(R"({{"t":"quest_claim","id":{}}})", Quote(questId)), std::move(applied));
}

void ServerSync::RequestGacha(std::string_view banner, int count, std::function<void(const core::GachaResult*)> done) {
    Queue({Kind::Gacha, fmt::format(R"({{"banner":{},"count":{}}})", Quote(banner), count),
           [done](const core::ServerResponse& response) {
               // The pointer leads into the response, so `done` must copy what it wants to keep.
               // Null stands for a refusal as well as for a missing or empty result.
               done(response.ok && response.gacha && !response.gacha->results.empty() ? &*response.gacha : nullptr);
           }});
}

ServerSync::CaptureRoll ServerSync::RequestCapture(std::string_view memberId, float hp01, int wildLevel) {
    const base::Promise<bool> captured;
    const CaptureRoll roll{captured.GetTask(), std::make_shared<bool>()};
    // Only a weak reference stays here, so comparisons resume once the caller drops its roll. It
    // is set before the item is queued, so that the answer cannot be compared without it.
    Instance().captureHold = roll.hold;
    Queue({Kind::Capture,
           fmt::format(R"({{"memberId":{},"hp01":{},"wildLevel":{}}})", Quote(memberId), base::Decimal(hp01, 3),
                       wildLevel),
           [captured](const core::ServerResponse& response) { captured.Complete(response.ok && response.captured); }});
    return roll;
}

// While the link is inactive the callback runs inside Queue, and the returned task is already
// complete with false.
Task<bool> ServerSync::StillPlaying() {
    const base::Promise<bool> playing;
    // The kick answers what it drops after the link is no longer active, and the call that met it too.
    Queue({Kind::Check, "", [playing](const core::ServerResponse&) { playing.Complete(Active); }});
    return playing.GetTask();
}

}  // namespace game
