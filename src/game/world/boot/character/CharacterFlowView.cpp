/*
 * Runs the choice between going on with a saved character and making a new one, as a single
 * routine that ends once there is a character to play. Run fades the screen in, peeks at the save,
 * and repeats the fitting page until that page raises its flag. The main buttons reach the routine
 * through Press flags, while the gender cards act at once through subscriptions. Both pages show
 * the texture of one preview stage, which is switched on only for as long as the screen runs.
 */
#include "game/world/boot/character/CharacterFlowView.h"

#include "core/boot/NameRules.h"
#include "game/presentation/characters/CostumeCatalog.h"
#include "game/state/SaveStore.h"
#include "game/world/boot/character/CharacterPreviewStage.h"
#include "game/world/boot/parts/Fade.h"
#include "game/world/boot/parts/Shake.h"
#include "game/world/boot/title/LastName.h"

namespace game {
namespace {

constexpr std::string_view Female = "female", Male = "male";
constexpr Color Selected{1.f, .86f, .42f}, Idle{.62f, .66f, .8f, .85f};
constexpr float FadeInSeconds = .4f, FadeOutSeconds = .35f;

// Anything other than Male reads as female here.
std::string GenderName(std::string_view gender) {
    return gender == Male ? Loc::T("ชาย", "Male") : Loc::T("หญิง", "Female");
}

}  // namespace

TIRVAST_COMPONENT(CharacterFlowView);

void CharacterFlowView::Describe(Fields& fields) {
    fields.Required("group", group);
    fields.Required("stage", stage);
    fields.Required("catalog", catalog);
    fields.Required("selectPage", selectPage);
    fields.Required("selectPreview", selectPreview);
    fields.Required("selectName", selectName);
    fields.Required("selectInfo", selectInfo);
    fields.Required("selectNote", selectNote);
    fields.Required("continueButton", continueButton);
    fields.Required("newButton", newButton);
    fields.Required("createPage", createPage);
    fields.Required("createPreview", createPreview);
    fields.Required("femaleCard", femaleCard);
    fields.Required("maleCard", maleCard);
    fields.Required("femaleFrame", femaleFrame);
    fields.Required("maleFrame", maleFrame);
    fields.Required("nameInput", nameInput);
    fields.Required("nameError", nameError);
    fields.Required("createConfirm", createConfirm);
    fields.Required("createBack", createBack);
    fields.Required("warnBox", warnBox);
    fields.Required("warnYes", warnYes);
    fields.Required("warnNo", warnNo);
}

void CharacterFlowView::OnCreate() {
    // The buttons are watched once here and not in Run, so that running the screen again adds no
    // second set of handlers.
    continuePressed.Watch(*continueButton);
    newPressed.Watch(*newButton);
    backPressed.Watch(*createBack);
    confirmPressed.Watch(*createConfirm);
    warnYesPressed.Watch(*warnYes);
    warnNoPressed.Watch(*warnNo);
    // A card changes the look of the page without ending its wait, so it calls ChooseGender
    // directly and raises no Press flag.
    subscriptions += femaleCard->Clicked.Subscribe([this] { ChooseGender(Female); });
    subscriptions += maleCard->Clicked.Subscribe([this] { ChooseGender(Male); });
    subscriptions += Loc::Changed.Subscribe([this] { DescribeSaved(); });
    nameInput->limit = core::NameRules::MaxLength;
}

Routine CharacterFlowView::Run() {
    Owner().SetActive(true);
    for (const Ref<Entity>& page : {selectPage, createPage, warnBox}) page->SetActive(false);
    stage->SetActive(true);
    selectPreview->texture = createPreview->texture = stage->Texture();
    // The pages wait for the screen to be there, so that nothing is pressed before it can be seen.
    co_await Fade(group, 0.f, 1.f, FadeInSeconds);
    saved = SaveStore::Peek();
    // A record without a created character counts as no save, which leads to the create page and
    // hides its back button.
    if (saved && !saved->characterCreated) saved.reset();

    // A page that returns without choosing is simply followed by a fresh one. Answering no to the
    // warning, or going back from creation, therefore lands on the select page again.
    for (bool chosen = false; !chosen;) co_await (saved ? SelectPage(&chosen) : CreatePage(&chosen));

    co_await Fade(group, 1.f, 0.f, FadeOutSeconds);
    // The stage stays on until the fade is over, so that the figure keeps moving while it can
    // still be seen.
    stage->SetActive(false);
    Owner().SetActive(false);
}

Routine CharacterFlowView::SelectPage(bool* chosen) {
    createPage->SetActive(false);
    selectPage->SetActive(true);
    stage->Show(catalog->DefaultFor(saved->gender));
    DescribeSaved();
    co_await NextOf(continuePressed, newPressed);
    selectPage->SetActive(false);
    *chosen = continuePressed.Take();
    if (*chosen) co_return;

    warnBox->MoveToLastSibling();
    warnBox->SetActive(true);
    co_await NextOf(warnYesPressed, warnNoPressed);
    warnBox->SetActive(false);
    // Agreeing does not touch the save yet. The new character starts only when TryCreate succeeds,
    // so the player can still go back to the saved one.
    if (warnYesPressed) co_await CreatePage(chosen);
}

Routine CharacterFlowView::CreatePage(bool* chosen) {
    selectPage->SetActive(false);
    createPage->SetActive(true);
    // Without a saved character there is no page to go back to.
    createBack->Owner().SetActive(saved.has_value());
    nameError->SetText("");
    nameInput->SetText(AccountService::PlayerName());
    // Set before the call so that ChooseGender sees no change, and the figure does not cheer
    // merely because the page opened.
    gender = Female;
    ChooseGender(Female);
    // A refused name keeps the page open for another try. Back is tested first, so if both buttons
    // were pressed nothing is renamed or created.
    do {
        co_await NextOf(backPressed, confirmPressed);
    } while (!backPressed && !TryCreate());
    *chosen = !backPressed;
}

// Also runs whenever the language changes, which can happen while there is no saved character.
void CharacterFlowView::DescribeSaved() {
    if (!saved) return;
    const std::size_t partners = saved->ownedMembers.size();
    const std::string summary =
        Loc::T("เลเวล {0}   ·   เพศ{1}   ·   คู่หู {2} ตัว",
               partners == 1 ? "Level {0}   ·   {1}   ·   {2} partner" : "Level {0}   ·   {1}   ·   {2} partners");
    selectName->SetText(AccountService::IsLoggedIn() ? AccountService::PlayerName() : Loc::T("เทมเมอร์", "Tamer"));
    selectInfo->SetText(fmt::format(fmt::runtime(summary), saved->tamer.level, GenderName(saved->gender), partners));
    selectNote->SetText(saved->prologueDone
                            ? ""
                            : Loc::T("บทนำของตัวละครนี้ยังไม่จบ จะเริ่มฉากเปิดเรื่องอีกครั้ง",
                                     "This character's prologue isn't finished. The opening scene will play again."));
}

// The rename comes first because it can refuse. Its complaint is shown and the save is left alone,
// so a new character starts only under an accepted name.
bool CharacterFlowView::TryCreate() {
    if (const auto complaint = AccountService::Rename(nameInput->GetText())) {
        nameError->SetText(*complaint);
        Shake::Start(nameInput->Owner());
        return false;
    }
    LastName::Remember();
    SaveStore::StartNewCharacter(gender);
    return true;
}

// The member keeps only a view, so callers pass the constants Female and Male, which outlive it.
void CharacterFlowView::ChooseGender(std::string_view chosen) {
    const bool changed = std::exchange(gender, chosen) != chosen;
    femaleFrame->color = gender == Female ? Selected : Idle;
    maleFrame->color = gender == Male ? Selected : Idle;
    stage->Show(catalog->DefaultFor(gender));
    // Comes after Show, because Cheer plays on whichever figure is current. Pressing the card that
    // is already chosen brings no cheer.
    if (changed) stage->Cheer();
}

}  // namespace game
