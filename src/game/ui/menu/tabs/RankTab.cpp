/*
 * Shows either a ranking board or one player's profile, both fetched from the server. Two queries
 * hold the state: a valid `profileQuery` selects the profile, and an empty `rankQuery` makes the
 * next build fetch the board. The buttons therefore only change a query and mark the page out of
 * date. A page built before the answer shows a loading text, and OnFrame asks for one more build
 * when the answer is there.
 */
#include "game/ui/menu/tabs/RankTab.h"

#include "core/growth/TamerScore.h"
#include "game/account/AccountService.h"
#include "game/field/party/PartyFieldController.h"

namespace game {
namespace {

constexpr int RowsAsked = 10, MedalRanks = 3;
constexpr float RowStep = 62.f;

constexpr struct {
    std::string_view id, th, en;
} Boards[] = {{OnlineBoards::BoardTamer, "เลเวลเทมเมอร์", "Tamer level"},
              {OnlineBoards::BoardPower, "พลังคู่หู (ผลรวมเลเวล)", "Partner power (total levels)"}};

std::string NameOrUnnamed(const std::string& name) {
    return name.empty() ? Loc::T("ไม่ระบุชื่อ", "Unnamed") : name;
}

engine::Widget AddInfoRow(const MenuPage& page, float y, std::string_view left, std::string_view mid,
                          std::string_view right, std::optional<Color> wash = {}) {
    const auto row = page.AddRow("InfoRow", y, 56, wash);
    MenuPage::AddCell(row, "Left", 18, 110, left, 32, Skin::Gold);
    MenuPage::AddCell(row, "Mid", 180, 580, mid, 32);
    MenuPage::AddCell(row, "Right", -18, 300, right, 32, Skin::Gold);
    return row;
}

void AddProfile(const MenuPage& page, const core::PublicProfile& profile) {
    page.AddText(NameOrUnnamed(profile.name), 46, Skin::Gold, 100, 64);
    // The text is picked by language at run time, so fmt can't check it at compile time and needs
    // `runtime`. Both translations must keep three placeholders in the order level, partners,
    // eggs.
    const std::string summary =
        Loc::T("เทมเมอร์เลเวล {}   ·   คู่หู {} ตัว   ·   ไข่ {} ใบ", "Tamer level {}   ·   Partners {}   ·   Eggs {}");
    page.AddText(fmt::format(fmt::runtime(summary), profile.tamerLevel, profile.partnerCount, profile.eggCount), 32,
                 Color::White, 172, 50);
    for (float y = 240; const core::ProfilePartnerDto& partner : profile.partners) {
        const auto row =
            AddInfoRow(page, y, fmt::format("Lv.{}", partner.level), PartyFieldController::SpeciesName(partner.id),
                       Loc::T("สายสัมพันธ์ ", "Bond ") + std::to_string(partner.bond));
        MenuPage::AddOrb(row, 122, partner.id);
        y += RowStep;
    }
}

}  // namespace

// Pressing the tab's button leaves an open profile and has the ranking fetched anew.
void RankTab::OnChosen() {
    rankQuery = {};
    profileQuery = {};
}

void RankTab::Build(const MenuPage& page) {
    // A query that is still valid is kept, so rebuilding the page, or coming back from a profile,
    // sends no new request.
    if (!rankQuery.Valid()) rankQuery = OnlineBoards::FetchRank(rankBoard, RowsAsked);
    // Remembers what this build is based on. BuildBoard and BuildProfile read it before they touch
    // an outcome, and OnFrame compares it with the present state.
    showsLoading = !Answered();
    profileQuery.Valid() ? BuildProfile(page) : BuildBoard(page);
}

void RankTab::OnFrame() {
    // The rebuild sets `showsLoading` to false, so this fires once per wait and not on every
    // frame. The |= keeps a request for a rebuild that was made elsewhere.
    outOfDate |= showsLoading && Answered();
}

void RankTab::BuildBoard(const MenuPage& page) {
    page.AddHeading(Loc::T("อันดับผู้เล่น", "Player rankings"));
    for (int index = 0; const auto& board : Boards) {
        // The id is copied from the table, as the action outlives the loop. Emptying the query is
        // what makes the next build fetch the chosen board.
        const auto choose = [this, id = board.id] {
            rankBoard = id;
            rankQuery = {};
            outOfDate = true;
        };
        page.AddButton(fmt::format("Board{}", index), {24 + 440 * index, 84}, {420, 60}, Loc::T(board.th, board.en),
                       choose, {board.id == rankBoard ? Skin::Finish::Gold : Skin::Finish::Glass, 30});
        ++index;
    }
    if (showsLoading) return page.AddText(Loc::T("กำลังโหลดอันดับ...", "Loading rankings..."), 32, Skin::Dim, 170, 50);
    const auto& ranking = rankQuery.Outcome();
    // A failed fetch falls through to the error text, which ends with the message from the
    // failure.
    if (ranking) return AddRanking(page, *ranking);
    page.AddText(Loc::T("โหลดอันดับไม่สำเร็จ: ", "Couldn't load rankings: ") + ranking.error().message, 30, Skin::Warn, 170,
                 90);
}

void RankTab::AddRanking(const MenuPage& page, const Ranking& ranking) {
    float y = 160;
    if (ranking.Rows.empty()) {
        page.AddText(Loc::T("ยังไม่มีใครในอันดับ", "No one is ranked yet"), 32, Skin::Dim, 170, 50);
        // Leaves the space of one row for the message, so that what follows starts below it.
        y += RowStep;
    }
    for (const RankRow& row : ranking.Rows) {
        AddRankRow(page, y, row);
        y += RowStep;
    }
    // Adds the player's own standing below the list, but only when no listed row is theirs, so
    // they don't appear twice. After ten rows the list ends at 160 + 10 * 62 = 780, and the own
    // row follows at 790, set apart by a gap of 10.
    if (auto me = ranking.Me; me && std::ranges::none_of(ranking.Rows, &RankRow::isMe)) {
        me->name = AccountService::PlayerName();
        AddRankRow(page, y + 10, *me);
        y += RowStep + 10;
    }
    page.AddText(Loc::T("แตะที่แถวเพื่อดูโปรไฟล์ผู้เล่น", "Tap a row to view the player's profile"), 26, Skin::Dim, y + 8, 40);
}

void RankTab::AddRankRow(const MenuPage& page, float y, const RankRow& row) {
    // The tamer board's scores are converted to a level for display; the other board's are shown
    // as they come.
    const std::string score = rankBoard == OnlineBoards::BoardTamer
                                  ? fmt::format("Lv.{}", core::TamerScore::LevelOf(row.score))
                                  : Loc::T("พลัง ", "Power ") + std::to_string(row.score);
    const auto shown = AddInfoRow(page, y, fmt::format("#{}", row.rank),
                                  NameOrUnnamed(row.name) + (row.isMe ? Loc::T("  (คุณ)", "  (You)") : ""), score,
                                  row.isMe ? std::optional(MenuPage::Highlight) : std::nullopt);
    const auto medal = shown.AddPicture("Medal", {engine::Anchor::Left, {122, 0}, {48, 48}}, nullptr);
    // Ranks 1 to 3 each have their own art, and later ranks pass null.
    Skin::Show(*medal, row.rank <= MedalRanks ? Skin::Art(fmt::format("Skin/medal_{}", row.rank)) : nullptr);
    // Without an id there is no profile to fetch, so the row stays a plain one that can't be
    // pressed.
    if (row.playerId.empty()) return;
    shown.AsButton([this, playerId = row.playerId] {
        // A valid profile query switches the next build to the profile. It starts from the top,
        // because the pressed row may have been well down the list.
        profileQuery = OnlineBoards::FetchProfile(playerId);
        RebuildFromTop();
    });
}

void RankTab::BuildProfile(const MenuPage& page) {
    page.AddHeading(Loc::T("โปรไฟล์ผู้เล่น", "Player profile"));
    // Comes before the checks below, so the way back is there while loading and after a failure
    // too. Emptying the query brings back the board, whose answer is still held.
    page.AddButton("Back", {902, 20}, {200, 56}, Loc::T("กลับ", "Back"), [this] {
        profileQuery = {};
        outOfDate = true;
    });
    if (showsLoading) return page.AddText(Loc::T("กำลังโหลด...", "Loading..."), 32, Skin::Dim, 120, 50);
    const auto& profile = profileQuery.Outcome();
    if (!profile) {
        return page.AddText(Loc::T("โหลดโปรไฟล์ไม่สำเร็จ: ", "Couldn't load profile: ") + profile.error().message, 30,
                            Skin::Warn, 120, 90);
    }
    // A fetch can succeed and still find no such player, which is told apart from a failed one.
    if (!profile->found) return page.AddText(Loc::T("ไม่พบข้อมูลผู้เล่นคนนี้", "Player not found"), 32, Skin::Dim, 120, 50);
    AddProfile(page, *profile);
}

}  // namespace game
