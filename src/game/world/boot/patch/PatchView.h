#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/world/boot/parts/Press.h"
#include "game/world/boot/patch/PatchService.h"

namespace game {

/// The update screen. It ends when the game may be played, and never while the app is too old.
class PatchView final : public Component {
public:
    using Component::Run;
    Routine Run(std::shared_ptr<PatchConfig> config);

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Kept in both languages, since the player may switch while a page waits for them.
    struct Words {
        std::string th, en;
    };
    /// Whatever is left empty is hidden.
    struct Page {
        Words head, body, notes = {}, primary = {}, secondary = {};
    };

private:
    /// One check and what follows from it. `again` tells whether the player asked for another.
    Routine Attempt(PatchService* service, bool* again);
    Routine Download(PatchService* service);
    Routine OfferAppUpdate(const PatchService* service);
    Routine Finish(bool offline);
    Routine Indeterminate();
    Routine DownloadProgress(const PatchService* service);

    void Show(Page next);
    /// Shows the page until one of its buttons is pressed.
    Routine Choose(Page next);
    void Paint();
    void SetBar(float share, bool showPercent);

    Ref<engine::CanvasGroup> group;
    Ref<engine::Text> title, status, notes, percent, primaryLabel, secondaryLabel, versionText;
    Ref<Entity> notesBox, barBox, buttonsBox;
    Ref<engine::UiImage> bar;
    Ref<engine::Button> primary, secondary;

    Page page;
    Words version;
    Press primaryPressed, secondaryPressed;
    Subscription languageChanged;
};

}  // namespace game
