/*
 * Draws the gacha screen: the banner with its outfits on the left, the pity bar and pull buttons
 * on the right, and an overlay for results or drop rates. Build picks the banner once, and Refresh
 * throws both columns away and draws them again from GachaService, Wardrobe and the stored notice.
 * A pull runs through GachaService, whose answer marks the screen out of date and either opens the
 * results or leaves an error as the notice. The overlay lives outside the columns, so it survives
 * a refresh.
 */
#include "game/ui/bag/gacha/GachaPanel.h"

#include "base/NumberFormat.h"
#include "game/field/items/GachaService.h"
#include "game/skin/ShrinkToFit.h"
#include "game/skin/TitleBar.h"
#include "game/state/SaveSession.h"
#include "game/ui/bag/gacha/DropRates.h"
#include "game/ui/bag/gacha/PrizeCards.h"
#include "game/ui/bag/gacha/Wardrobe.h"

namespace game {
namespace {

using namespace BagTheme;
using core::GachaBanner, core::GachaRules, engine::Align, engine::Anchor;

constexpr Color PityGold{.98f, .76f, .25f}, NoticeInk{.62f, .16f, .1f}, OverlayShade{.02f, .03f, .03f, .82f};
constexpr float OutfitStep = 300.f;
constexpr float CloseTop = 18.f, TitleInset = 110.f;
/// The rates page's text is long, so it is set smaller than the page's others.
constexpr float RatesSize = 23.f, RatesSpacing = 1.05f;
constexpr std::string_view RatesPage = "DropRates";

// Turns a distance down from the parent's top edge into an offset, where y grows upwards:
// Below(60, size) lies at {0, -60}.
Placement Below(float y, Vec2 size, float x = 0.f) {
    return {Anchor::Top, {x, -y}, size};
}

// Compares addresses, so it must be given the very object that GachaRules hands out, never a copy.
bool IsHero(const GachaBanner& banner) {
    return &banner == &GachaRules::Hero();
}

void AddPity(const Widget& column, const GachaBanner& banner) {
    const core::GachaCounter counter = GachaService::Counter(banner.id);
    // Owning every outfit leaves nothing to count down to, so the text changes and the bar below
    // is shown full.
    const bool ownsAll = GachaService::OwnedCostumes(banner) == std::ssize(banner.costumes);
    const int toGo = GachaService::PullsToPity(banner);
    column.AddLabel("Pity", Below(60, {540, 100}),
                    ownsAll ? Loc::T("มีครบทุกชุดแล้ว!", "You have every outfit!")
                            : Loc::T(fmt::format("อีก {} ครั้ง\nได้ชุดแน่นอน", toGo),
                                     fmt::format("{} more pulls\nto a certain outfit", toGo)),
                    OnPaper(34));
    // The bar is full one pull before the certain outfit: with a pity of 50 it divides by 49, so
    // 49 pulls without an outfit fill it and the 50th is the certain one.
    AddArt(column, "Bar", Below(172, {500, 40}), "bag_btn_small", .6f)
        .AddBox("Fill", engine::Sized(484, 24), PityGold)
        ->fillAmount = ownsAll ? 1.f : Clamp01(static_cast<float>(counter.pity) / (banner.pity - 1));
    column.AddLabel(
        "Pulls", Below(224, {540, 40}),
        Loc::T(fmt::format("หมุนไปแล้ว {} ครั้ง", counter.pulls), fmt::format("Pulled {} times", counter.pulls)),
        OnPaper(22, Align::Center, TextDim));
}

}  // namespace

void GachaPanel::Build() {
    const SaveSession* session = SaveSession::Instance();
    // The banner is chosen here and not in Refresh, so a gender that changes later is not picked
    // up until Build runs again. Without a session an empty gender is passed.
    banner = &GachaRules::ForGender(session ? std::string_view(session->Data.gender) : std::string_view());
    // An area of its own, so that Refresh can clear the columns without taking the close button
    // along.
    columns = frame.AddArea("Columns");
    AddCloseButton(frame, CloseTop);
    // Only sets a flag and leaves the drawing to Refresh, so several changes in a row cost no more
    // than one rebuild.
    listening += GachaService::Changed.Subscribe([this] { outOfDate = true; });
}

// The overlay and the notice are kept while the screen is closed, so what was left from the last
// visit is dropped here.
void GachaPanel::OnOpen() {
    CloseOverlay();
    notice.clear();
}

// With an overlay up, the first press closes just that and the next one closes the screen.
void GachaPanel::OnEscape() {
    overlay ? CloseOverlay() : SetOpen(false);
}

void GachaPanel::Refresh() {
    columns.Clear();
    AddTitle(columns, {640, 104},
             IsHero(*banner) ? Loc::T("ตู้ชุดวีรบุรุษ", "Heroes' Wardrobe") : Loc::T("ตู้ชุดในฝัน", "Dreamy Wardrobe"), 44,
             TitleInset);
    AddArt(columns, "Gems", {Anchor::TopLeft, {20, -18}, {330, 66}}, "bag_pill_gem")
        .AddLabel("Amount", {Anchor::Left, {100, 0}, {190, 50}}, base::Grouped(GachaService::Gems()), OnWood(30));
    AddWoodButton(columns, "AddGems", {Anchor::TopLeft, {360, -20}, {64, 62}}, "bag_btn_small", "+", 36,
                  Changing([this] { notice = Loc::T("ร้านเพชรจะเปิดเร็วๆ นี้", "The gem shop opens soon"); }), .8f);
    AddBannerColumn();
    AddPullColumn();
    // The rates page can be written anew from the banner, so it is opened again in its own place.
    // A results page is left as it is: its rewards are not kept in the panel, and its cards would
    // pop in a second time.
    if (overlay && overlay->name == RatesPage) ShowRates();
}

void GachaPanel::AddBannerColumn() {
    const int total = std::ssize(banner->costumes), owned = GachaService::OwnedCostumes(*banner);
    const auto column = AddArt(columns, "Banner", {Anchor::TopLeft, {0, -120}, {1060, 860}}, "bag_panel");
    column.AddPicture("Art", Below(46, {970, 420}), Skin::Art("Gacha/banner_" + banner->id));
    column.AddLabel("Line", Below(474, {940, 44}),
                    Loc::T(fmt::format("ชุดใหม่ {} แบบ ได้ชุดละครั้ง ไม่มีซ้ำ  ·  หมุนครบ {} ครั้งได้ชุดแน่นอน", total, banner->pity),
                           fmt::format("{} new outfits, never a duplicate  ·  an outfit is certain within {} pulls",
                                       total, banner->pity)),
                    OnPaper(26));
    AddArt(column, "Rule", Below(522, {620, 20}), "bag_divider");

    for (int index = 0; index < total; ++index) {
        const std::string& id = banner->costumes[index];
        // Centres the row on the column whatever the count: 3 outfits lie at -300, 0 and 300, and
        // 4 at -450, -150, 150 and 450.
        const float x = (index - (total - 1) / 2.f) * OutfitStep;
        const auto outfit = column.AddPicture(fmt::format("Outfit{}", index), Below(548, {178, 178}, x),
                                              SlotFrame(core::ItemRarity::Legendary));
        // The id refers to the string inside the banner's list, not to a local, so it is still
        // there when the click comes. That list must not change while the button exists.
        outfit.AsButton(Changing([this, &id] { notice = Wardrobe::WearOrTakeOff(id); }));
        outfit.AddPicture("Icon", {Anchor::Center, {0, 2}, {124, 124}}, Skin::Art("Gacha/costume_" + id));
        if (GachaService::OwnsCostume(id)) {
            AddTag(outfit, "Owned", {Anchor::Bottom, {0, -2}, {124, 40}},
                   Wardrobe::Wears(id) ? Loc::T("สวมอยู่", "Wearing") : Loc::T("มีแล้ว", "Owned"), 20);
        }
        column.AddLabel("Name", Below(732, {280, 60}, x), GachaService::CostumeName(id), OnPaper(22, Align::Top));
    }
    // One outfit with a model is enough for the hint on tapping; the other text shows only when
    // none can be worn.
    const bool wearable = std::ranges::any_of(banner->costumes, Wardrobe::CanBeWorn);
    const std::string how =
        wearable ? Loc::T(" ชุด  ·  แตะชุดที่มีเพื่อสวมหรือถอด", "  ·  tap an outfit you own to wear or take it off")
                 : Loc::T(" ชุด  ·  ชุดจะสวมได้เมื่อโมเดลพร้อม", "  ·  outfits can be worn once their models are in");
    column.AddLabel("OwnedLine", {Anchor::Bottom, {0, 46}, {900, 34}},
                    Loc::T(fmt::format("มีแล้ว {} / {}", owned, total), fmt::format("Owned {} / {}", owned, total)) + how,
                    OnPaper(20, Align::Center, TextDim));
}

void GachaPanel::AddPullColumn() {
    const auto column = AddArt(columns, "Pull", {Anchor::TopRight, {0, -120}, {640, 860}}, "bag_panel");
    AddPity(column, *banner);
    AddArt(column, "Rule", Below(272, {440, 20}), "bag_divider");
    // The count is copied into the click handler, which runs long after this lambda's own
    // parameters are gone.
    const auto addPull = [&](int count, float y, std::string_view art) {
        const int cost = GachaRules::Cost(*banner, count);
        const auto pull = AddWoodButton(
            column, fmt::format("Pull{}", count), Below(y, {520, 112}), art,
            Loc::T(fmt::format("หมุน {} ครั้ง\nเพชร {}", count, cost), fmt::format("Pull x{}\nGems {}", count, cost)), 32,
            Changing([this, count] { DoPull(count); }), .9f);
        // Read only while the column is built, so the button follows the state of a pull at the
        // next refresh, not at once.
        pull->interactable = !GachaService::Pulling();
        pull.Caption().lineSpacing = TightLines;
    };
    addPull(1, 320, "bag_btn_green");
    addPull(GachaRules::TenPull, 456, "bag_btn_blue");
    constexpr int Ten = GachaRules::TenPull;
    const int cheaper = GachaRules::TenPullSavingPercent(*banner);
    column.AddLabel(
        "Note10", Below(578, {520, 70}),
        IsHero(*banner)
            ? Loc::T(fmt::format("หมุน {} ครั้งได้อุปกรณ์ขึ้นไปอย่างน้อย 1 ชิ้น (ถูกกว่าหมุนทีละครั้ง {}%)", Ten, cheaper),
                     fmt::format("x{} holds at least one piece of gear or better ({}% cheaper than single pulls)", Ten,
                                 cheaper))
            : Loc::T(fmt::format("หมุน {} ครั้งได้เครื่องประดับขึ้นไปอย่างน้อย 1 ชิ้น (ถูกกว่าหมุนทีละครั้ง {}%)", Ten, cheaper),
                     fmt::format("x{} holds at least one accessory or better ({}% cheaper than single pulls)", Ten,
                                 cheaper)),
        OnPaper(21, Align::Top, TextDim));
    // The notice is drawn only here, so whatever sets it must also bring about a refresh to be
    // seen.
    column.AddLabel("Notice", Below(656, {540, 56}), notice, OnPaper(23, Align::Center, NoticeInk));
    AddWoodButton(
        column, "Rates", {Anchor::Bottom, {0, 64}, {340, 78}}, "bag_btn_brown", Loc::T("อัตราได้ของ", "Drop rates"), 26,
        [this] { ShowRates(); }, .7f);
}

void GachaPanel::DoPull(int count) {
    // The answer may come after the panel is gone, so the callback holds a Ref and stops if that
    // is empty. Success blanks the old notice and shows the prizes; failure opens no page and puts
    // the error's message in the notice.
    GachaService::Pull(*banner, count, [self = Ref<GachaPanel>(this)](const base::Result<core::GachaResult>& result) {
        if (!self) return;
        self->outOfDate = true;
        self->notice = result ? "" : result.error().message;
        if (result) self->ShowResults(*result);
    });
}

// Closes the page that is up first, so there is never more than one. The name matters too: Refresh
// knows the rates page by it.
Widget GachaPanel::OpenOverlay(std::string_view name, Vec2 size, const Heading& heading) {
    CloseOverlay();
    const auto shade = root.AddDim(std::string(name));
    shade->color = OverlayShade;
    // The shade is what is remembered, not the page on it, so closing the overlay takes both away.
    overlay = shade.Owner();
    const auto page = AddArt(shade, "Page", {Anchor::Center, {}, size}, "bag_panel");
    page.Owner().Add<ShrinkToFit>();
    page.Owner().Add<TitleBar>();
    page.AddLabel("Title", Below(heading.top, heading.size), heading.text, OnPaper(heading.fontSize));
    return page;
}

void GachaPanel::CloseOverlay() {
    // The reference is emptied before the page is destroyed, so a second call finds null and does
    // nothing.
    if (Entity* page = std::exchange(overlay, nullptr)) page->Destroy();
}

void GachaPanel::ShowResults(const core::GachaResult& result) {
    const Widget page = OpenOverlay("Results", {1560, 800}, {Loc::T("ได้รับ", "You got"), 40, {900, 60}, 40});
    // PrizeCards takes the rewards by value, as the result is only lent for the length of the
    // callback while the cards appear over many frames. The banner it keeps by reference.
    page.AddArea("Grid", {Anchor::Center, {0, 10}, {1400, 540}}).Owner().Add<PrizeCards>(*banner, result.results);
    AddWoodButton(
        page, "Ok", {Anchor::Bottom, {0, 44}, {360, 92}}, "bag_btn_green", Loc::T("ตกลง", "OK"), 30,
        [this] { CloseOverlay(); }, .8f);
}

void GachaPanel::ShowRates() {
    const Widget page = OpenOverlay(RatesPage, {1060, 940},
                                    {Loc::T("อัตราได้ของ (ต่อการหมุน 1 ครั้ง)", "Drop rates (per pull)"), 44, {800, 56}, 38});
    auto look = OnPaper(RatesSize, Align::TopLeft);
    look.minSize = 0;
    page.AddLabel("Text", Below(112, {880, 650}), DropRates(*banner), look)->lineSpacing = RatesSpacing;
    AddWoodButton(
        page, "Ok", {Anchor::Bottom, {0, 40}, {300, 76}}, "bag_btn_brown", Loc::T("ปิด", "Close"), 26,
        [this] { CloseOverlay(); }, .7f);
}

}  // namespace game
