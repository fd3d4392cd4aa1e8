#pragma once

#include "core/save/SaveData.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/world/boot/parts/Press.h"

namespace game {

class CharacterPreviewStage;
class CostumeCatalog;

/// The screen on which the player goes on with the saved character, or makes a new one.
class CharacterFlowView final : public Component {
public:
    using Component::Run;
    Routine Run();

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    /// Each sets `chosen` once there is a character to play.
    Routine SelectPage(bool* chosen);
    Routine CreatePage(bool* chosen);
    void DescribeSaved();
    bool TryCreate();
    void ChooseGender(std::string_view chosen);

    Ref<engine::CanvasGroup> group;
    Ref<CharacterPreviewStage> stage;
    std::shared_ptr<CostumeCatalog> catalog;
    Ref<Entity> selectPage, createPage, warnBox;
    Ref<engine::RawImage> selectPreview, createPreview;
    Ref<engine::Text> selectName, selectInfo, selectNote, nameError;
    Ref<engine::Button> continueButton, newButton, femaleCard, maleCard, createConfirm, createBack, warnYes, warnNo;
    Ref<engine::UiImage> femaleFrame, maleFrame;
    Ref<engine::InputField> nameInput;

    /// Only a record that holds a character.
    std::optional<core::SaveData> saved;
    std::string_view gender;
    Press continuePressed, newPressed, backPressed, confirmPressed, warnYesPressed, warnNoPressed;
    Subscriptions subscriptions;
};

}  // namespace game
