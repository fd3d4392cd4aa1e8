/*
 * Sends a report about a player, with their recent chat lines and the reporter's map and room, and
 * tells the outcome in chat. The time of the next allowed report lives in a service, so all calls
 * to Send share one pace.
 */
#include "game/online/social/PlayerReport.h"

#include "base/Json.h"
#include "game/account/ServerApi.h"
#include "game/online/chat/NetChat.h"
#include "game/online/room/NetPresence.h"

namespace game::PlayerReport {
namespace {

constexpr double GapSeconds = 30;

struct Pace {
    double nextReport = 0;
};

void TellOutcome(const base::Result<core::ServerResponse>& answer) {
    NetChat::SystemLine(
        answer && answer->ok
            ? Loc::T("ส่งรายงานแล้ว ขอบคุณที่ช่วยดูแลทีร์วาสต์", "Report sent. Thanks for helping keep Tirvast friendly.")
            : Loc::T("ส่งรายงานไม่สำเร็จ ลองใหม่ภายหลัง", "Couldn't send the report. Please try again later."));
}

}  // namespace

bool Send(const std::string& id, const std::string& name, const Reason& reason) {
    if (id.empty()) return false;
    double& nextReport = Service<Pace>().nextReport;
    if (Time::Real() < nextReport) {
        NetChat::SystemLine(
            Loc::T("รายงานถี่เกินไป รอสักครู่แล้วลองใหม่", "You're reporting too fast. Try again in a moment."));
        return false;
    }
    // The gap starts before the call, so a report that fails uses it up too: one sent at second
    // 100 blocks others until 130.
    nextReport = Time::Real() + GapSeconds;
    const base::Json report{{"target", id},
                            {"name", name},
                            {"reason", reason.key},
                            {"map", NetPresence::MapKey()},
                            {"room", NetPresence::Room()},
                            {"lines", NetChat::RecentLinesOf(id, core::ReportRules::MostLines)}};
    ServerApi::CallAsync("report", base::JsonText(report)).Then(TellOutcome);
    // True means that the report is on its way; TellOutcome says later whether it arrived.
    return true;
}

}  // namespace game::PlayerReport
