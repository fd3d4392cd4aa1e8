/*
 * Swaps the image's sprite when the save says "male"; without a save, or with another gender, the
 * picture stays as it is, and running on both enable and start gives the save a second chance to
 * be there.
 */
#include "game/presentation/characters/GenderPortrait.h"

#include "engine/ui/graphics/UiImage.h"
#include "game/state/SaveSession.h"

namespace game {

TIRVAST_COMPONENT(GenderPortrait);

void GenderPortrait::Describe(Fields& fields) {
    fields.Required("maleSprite", maleSprite);
    fields.Needs<engine::UiImage>(Owner());
}

void GenderPortrait::Apply() {
    const SaveSession* save = SaveSession::Instance();
    if (maleSprite && save && save->Data.gender == "male") Owner().Get<engine::UiImage>()->sprite = maleSprite;
}

}  // namespace game
