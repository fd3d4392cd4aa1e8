/*
 * Lays out the character screen: the painted gear slots and the turning tamer on the left, and a
 * page of stats, outfits and gear on the right. Build makes the parts that stay, and Refresh
 * clears and remakes the rest from the save, the worn gear and two choices, active and shown.
 * Clicks change that state through Changing, which brings the next Refresh. Gear areas are given
 * in the painting's own pixels and go through OnPainting.
 */
#include "game/ui/bag/character/CharacterPanel.h"

#include "base/Text.h"
#include "game/account/AccountService.h"
#include "game/field/items/BagActions.h"
#include "game/field/items/GachaService.h"
#include "game/field/items/WornGear.h"
#include "game/presentation/characters/CostumeCatalog.h"
#include "game/presentation/characters/TamerAppearance.h"
#include "game/state/GameMessages.h"
#include "game/state/SaveSession.h"
#include "game/ui/bag/character/GearCard.h"
#include "game/ui/figure/TamerPreview.h"

namespace game {
namespace {

using namespace BagTheme;
using engine::Align, engine::Anchor;

constexpr Rect WholePainting{{0, 0}, {941, 1672}}, TamerInPainting{{262, 135}, {678, 1145}};
constexpr Vec2 PaintingCorner{60, 110};
// Scales the painting's 1672 pixels of height to 860 units, which makes it about 484 wide.
constexpr float PaintingScale = 860.f / 1672.f;
constexpr int GridCols = 5, GridMax = 10, OutfitMax = 6;
/// Of a slot's painted frame: the halo round the chosen one, the empty slot's picture, the frame of what is worn in it,
/// and its icon.
constexpr float GlowShare = 1.32f, EmptyShare = 1.04f, WornShare = .98f, IconShare = .7f;
/// Of a piece in the bag's grid.
constexpr float PieceIconShare = 60.f / 84.f;

Placement OnPainting(const Rect& area, float enlarged = 1.f) {
    // The tamer's area has its centre at (470, 640) in the painting, which lands at about (302,
    // 439) in the frame. Enlarging works about that centre, so halos and frames stay in line with
    // their slot.
    return Centred(PaintingCorner + area.Center() * PaintingScale, area.Size() * PaintingScale * enlarged);
}

void AddHeading(const Widget& page, std::string name, Vec2 at, Vec2 box, std::string_view text, float size) {
    page.AddLabel(std::move(name), FromLeft(at, box), text, OnPaper(size, Align::Left))->bold = true;
}

void AddSummary(const Widget& page) {
    const std::string name = AccountService::PlayerName();
    // With rich off, markup in a name is shown as plain characters.
    page.AddLabel("Name", FromLeft({60, 94}, {330, 50}), name.empty() ? Loc::T("เทมเมอร์", "Tamer") : name,
                  {.size = 34, .color = Text, .align = Align::Left, .bold = true, .minSize = 20, .rich = false});
    page.AddLabel("Level", FromLeft({350, 94}, {150, 44}), fmt::format("Lv. {}", BagActions::TamerLevel()),
                  OnPaper(26, Align::Right, TextDim));
    AddArt(page, "Rule", Centred({280, 138}, {460, 18}), "bag_divider");
    AddHeading(page, "StatsTitle", {60, 176}, {440, 36}, Loc::T("ผลจากอุปกรณ์ในการต่อสู้", "Gear effects in battle"), 24);
    const std::vector<std::string> effects = WornGear::Current().Describe();
    page.AddLabel("Stats", {Anchor::TopLeft, {60, -204}, {440, 330}},
                  effects.empty() ? Loc::T("ยังไม่ได้สวมอุปกรณ์", "Nothing worn yet") : base::Join(effects, "\n"),
                  OnPaper(21, Align::TopLeft));
    page.AddLabel("Hint", FromLeft({60, 766}, {440, 80}),
                  Loc::T("แตะช่องอุปกรณ์เพื่อดูของที่ใส่ได้\nลากตัวละครเพื่อหมุนดูรอบตัว",
                         "Tap a slot to see what fits it.\nDrag the Tamer to turn around."),
                  OnPaper(18, Align::BottomLeft, TextDim));
}

std::string OutfitName(const CostumeDef& costume) {
    // A name equal to the id means that no proper one was found, so the costume's own wording is
    // used instead.
    if (std::string name = GachaService::CostumeName(costume.id); name != costume.id) return name;
    return costume.ownedByDefault ? Loc::T("ชุดนักผจญภัย", "Adventurer") : costume.displayName;
}

void WearOutfit(const CostumeDef& costume) {
    TamerAppearance& look = *World::Current().Find<TamerAppearance>();
    // Nothing is announced if the outfit is already on or Equip refuses it. The first test
    // compares addresses, so the costume must be the catalogue's own entry and not a copy.
    if (look.Current() == &costume || !look.Equip(costume.id)) return;
    const std::string name = OutfitName(costume);
    GameMessages::Post(Loc::T("เปลี่ยนเป็น" + name + "แล้ว", "Now wearing: " + name));
}

}  // namespace

void CharacterPanel::Build() {
    AddCloseButton(frame);
    frame.AddPicture("Panel", OnPainting(WholePainting), Skin::Art("Gear/gear_panel"));
    // The preview lies outside the "Sheet" area, so it is not torn down and made anew by each
    // refresh.
    frame.AddArea("Tamer", OnPainting(TamerInPainting)).Owner().Add<TamerPreview>();
    changing = frame.AddArea("Sheet");
}

void CharacterPanel::Refresh() {
    // Every widget under this area is remade, so don't keep a handle to one of them across
    // refreshes.
    changing.Clear();
    AddTitle(changing, {560, 100}, Loc::T("ตัวละคร", "Character"), 42);
    for (int index = 0; index < std::ssize(GearSlot::Slots); ++index) AddSlot(index);

    const auto page = AddArt(changing, "Page", {Anchor::TopLeft, {590, -110}, {1080, 860}}, "bag_panel", .6f);
    AddSummary(page);
    AddOutfits(page);
    // The divider is drawn lying down and turned upright: its 640 of length then runs from y 148
    // to 788 between the two columns.
    AddArt(page, "Split", Centred({540, 468}, {640, 16}), "bag_divider")
        .Owner()
        .SetLocalRotation(Euler(0.f, 0.f, 90.f));
    AddCard(page);
    AddPieces(page);
}

void CharacterPanel::PickSlot(int slot) {
    active = slot;
    shown = GearSlot::Slots[slot].Worn();
    // What is worn comes first, then the first piece that fits. If there is neither, shown stays
    // null and AddCard writes its empty text.
    if (const auto fitting = GearSlot::Slots[slot].Fits(); !shown && !fitting.empty()) shown = fitting.front();
}

void CharacterPanel::AddSlot(int index) {
    const GearSlot& slot = GearSlot::Slots[index];
    if (const core::ItemDefinition* worn = slot.Worn()) {
        // AddItem takes the icon's share of the frame, which is itself .98 of the slot. Dividing
        // by that leaves the icon at .7 of the painted slot.
        const auto piece = AddItem(changing, fmt::format("Worn{}", index), OnPainting(slot.art, WornShare), *worn,
                                   IconShare / WornShare);
        // A worn piece whose level the tamer does not meet stays visible but faded, its icon as
        // well as its frame.
        if (!BagActions::MeetsLevel(*worn)) {
            piece->color.a = .5f;
            Widget(*piece.Owner().Child("Icon")).Face().color.a *= .4f;
        }
    } else {
        changing.AddPicture(fmt::format("Empty{}", index), OnPainting(slot.art, EmptyShare),
                            Skin::Art(fmt::format("Gear/slot_{}", slot.icon)));
    }
    if (index == active)
        AddArt(changing, "Glow", OnPainting(slot.art, GlowShare), "slot_glow")->color = {1.f, .86f, .42f};
    // Added after the slot's pictures so that it lies over them and takes the click. It keeps the
    // slot's own size, not that of the wider halo.
    changing.AddPicture(fmt::format("Hit{}", index), OnPainting(slot.art), nullptr).AsButton(Changing([this, index] {
        PickSlot(index);
    }));
}

void CharacterPanel::AddOutfits(const Widget& page) {
    AddHeading(page, "OutfitTitle", {60, 560}, {440, 36}, Loc::T("ชุดของฉัน", "My outfits"), 24);
    const TamerAppearance& look = *World::Current().Find<TamerAppearance>();
    const SaveSession* session = SaveSession::Instance();
    if (!session) return;
    // Counts the outfits that are shown, not the catalogue's entries, so those passed over leave
    // no gaps in the grid.
    int index = 0;
    for (const CostumeDef& costume : look.Catalog().costumes) {
        if (index == OutfitMax || TamerAppearance::Retired(costume.id) || !look.IsOwned(costume.id) ||
            !CostumeCatalog::Fits(&costume, session->Data.gender))
            continue;
        AddWoodButton(page, fmt::format("Outfit{}", index),
                      Centred({170 + 225 * (index % 2), 612 + 60 * (index / 2)}, {215, 54}),
                      look.Current() == &costume ? "bag_btn_green" : "bag_btn_brown", OutfitName(costume), 19,
                      Changing([&costume] { WearOutfit(costume); }), .6f)
            .Caption()
            .wrap = false;
        ++index;
    }
}

void CharacterPanel::AddCard(const Widget& page) const {
    const GearSlot& slot = GearSlot::Slots[active];
    AddHeading(page, "SlotTitle", {580, 94}, {440, 48}, slot.Name(), 28);
    // The chosen piece may have left the bag since it was picked, so the count is checked again at
    // each refresh before its card is drawn.
    if (shown && BagActions::Owned(*shown) > 0) return AddGearCard(page, *shown);
    page.AddLabel("EmptyCard", Centred({805, 288}, {450, 200}),
                  Loc::T(fmt::format("ยังไม่ได้สวม{0}\nหา{0}ได้จากการผจญภัย", slot.th),
                         fmt::format("No {} worn.\nFind one on your adventures.", base::ToLower(slot.en))),
                  OnPaper(21, Align::Center, TextDim));
}

void CharacterPanel::AddPieces(const Widget& page) {
    const GearSlot& slot = GearSlot::Slots[active];
    AddHeading(page, "BagTitle", {580, 628}, {450, 36}, slot.Name() + Loc::T("ในกระเป๋า", " in your bag"), 22);
    const auto items = slot.Fits();
    if (items.empty()) {
        page.AddLabel("BagEmpty", FromLeft({580, 688}, {450, 60}),
                      Loc::T(fmt::format("ยังไม่มี{}ในกระเป๋า", slot.th),
                             fmt::format("No {} in your bag yet", base::ToLower(slot.en))),
                      OnPaper(19, Align::Left, TextDim));
    }
    // At most ten pieces are drawn, in two rows of five, and any beyond that are left out. Index 7
    // is column 2 of the second row, at (812, 776).
    for (int index = 0; index < std::min<int>(items.size(), GridMax); ++index) {
        const core::ItemDefinition* item = items[index];
        const auto piece = AddItem(page, fmt::format("Piece{}", index),
                                   Centred({624 + 94 * (index % GridCols), 686 + 90 * (index / GridCols)}, {84, 84}),
                                   *item, PieceIconShare);
        // The selection frame takes the place of the rarity frame and leaves the icon as it is.
        if (item == shown) piece->sprite = Skin::Art("BagSlots/slot_selected");
        // This changes what the card shows and does not put the piece on.
        piece.AsButton(Changing([this, item] { shown = item; }));
        if (BagActions::IsEquipped(*item))
            AddTag(piece, "Worn", {Anchor::Center, {0, -36}, {74, 24}}, Loc::T("สวมอยู่", "Worn"), 14);
    }
}

}  // namespace game
