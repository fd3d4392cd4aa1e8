/*
 * Switches the Thai texts and lettered pictures of the scenes to English and back. One persistent
 * instance reads the table, then goes over the world's widgets when a scene has loaded, again a
 * frame later, and at each change of language. Every pass records both forms of what it handled by
 * widget id, and the next pass uses that to find the Thai original behind whatever is shown.
 */
#include "game/state/SceneTextLocalizer.h"

#include "base/Lists.h"
#include "engine/assets/ContentFiles.h"
#include "engine/assets/Scenes.h"
#include "engine/render/resources/Sprite.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"

namespace game {
namespace {

using engine::Sprite;

// Sprites with words drawn into them, by name. Each also needs an English twin, as
// "L10n/attack_button_en" is for the first.
constexpr std::string_view LetteredSprites[] = {"attack_button"};

/// What is known of a widget, if it still shows one of the two forms.
template <class Known, class T>
const Known::mapped_type* StillShown(const Known& known, engine::ObjectId widget, const T& shown) {
    // If other code has given the widget something else since, neither form matches and the old
    // entry is ignored; what it shows now is then taken for a new original.
    const auto found = known.find(widget);
    if (found == known.end()) return nullptr;
    return shown == found->second.thai || shown == found->second.english ? &found->second : nullptr;
}

}  // namespace

void SceneTextLocalizer::Boot() {
    // Later calls find the instance and do nothing, so `Translate` can call this each time and
    // work before any explicit boot.
    if (!instance) instance = CreatePersistent<SceneTextLocalizer>("~SceneTextLocalizer");
}

std::string SceneTextLocalizer::Translate(std::string_view thai) {
    Boot();
    const std::string* english = instance->table.EnglishOf(thai);
    return Loc::T(thai, english ? *english : "");
}

void SceneTextLocalizer::OnCreate() {
    // A file that cannot be read leaves the table empty without a word, while one that does not
    // parse is logged. Either way `ApplyAll` then does nothing.
    if (const auto json = engine::ContentFiles::Read(std::string(SceneTextTable::File))) {
        if (auto parsed = SceneTextTable::Parse(*json))
            table = std::move(*parsed);
        else
            Log::Warning("{}: {}", SceneTextTable::File, parsed.error().message);
    }
    subscriptions += Service<engine::Scenes>().Loaded.Subscribe([this](const std::string&) { Run(ApplySoon()); });
    subscriptions += Loc::Changed.Subscribe([this] { ApplyAll(); });
}

Routine SceneTextLocalizer::ApplySoon() {
    ApplyAll();
    // Again, for the texts that components make as they start.
    co_await NextFrame();
    ApplyAll();
}

void SceneTextLocalizer::ApplyAll() {
    // Without a table the scenes stay as authored, their lettered sprites included.
    if (table.Empty()) return;
    // Taken out once for both passes below, which read the old entries and fill `texts` anew.
    // Entries of widgets that are gone drop out this way.
    const auto knownTexts = std::exchange(texts, {});
    ApplyTexts<engine::Text>(knownTexts);
    ApplyTexts<engine::TextMesh>(knownTexts);
    ApplySprites(std::exchange(sprites, {}));
}

template <class Widget>
void SceneTextLocalizer::ApplyTexts(const TwinsByWidget<std::string>& known) {
    for (Widget* widget : World::Current().FindAll<Widget>(Search::All)) {
        const auto* twins = StillShown(known, widget->Id(), widget->GetText());
        // The table is searched by the Thai text, so a widget now in English must first be traced
        // back to it. Without the remembered twin, a switch back to Thai would look up the English
        // text and leave it standing.
        const std::string thai = twins ? twins->thai : widget->GetText();
        const std::string* english = table.EnglishOf(thai);
        // A text without a translation is neither changed nor remembered.
        if (!english) continue;
        texts[widget->Id()] = {thai, *english};
        widget->SetText(Loc::T(thai, *english));
    }
}

void SceneTextLocalizer::ApplySprites(const TwinsByWidget<std::shared_ptr<Sprite>>& known) {
    for (engine::UiImage* image : World::Current().FindAll<engine::UiImage>(Search::All)) {
        const auto* twins = StillShown(known, image->Id(), image->sprite);
        // A copy of the pointer, since `image->sprite` is overwritten below while the Thai sprite
        // is still needed for the way back.
        const std::shared_ptr<Sprite> thai = twins ? twins->thai : image->sprite;
        if (!thai || !base::Contains(LetteredSprites, thai->Name())) continue;
        const auto english = Assets::Find<Sprite>(fmt::format("L10n/{}_en", thai->Name()));
        if (!english) continue;
        // Recorded even when Thai is shown, and the entry holds both sprites, so neither is
        // released while the other is on screen.
        sprites[image->Id()] = {thai, english};
        image->sprite = Loc::English() ? english : thai;
    }
}

}  // namespace game
