/*
 * Builds one slider row per volume and plays a synthesized tone for judging the effects volume.
 * Each slider writes its value straight to its setter and updates its own percentage, so dragging
 * needs no rebuild of the page. The subscriptions to the sliders belong to the tab and are renewed
 * with each build.
 */
#include "game/ui/menu/tabs/AudioTab.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/controls/Slider.h"
#include "game/skin/Percent.h"
#include "game/ui/settings/GameSettings.h"
#include "game/world/audio/GameAudio.h"

namespace game {
namespace {

/// A note with its fifth, dying away.
void PlayTestTone() {
    // 7717 samples at 22050 per second last about 0.35 seconds. The two pitches stand at 3 to 2,
    // which makes the fifth.
    constexpr int Rate = 22050, Length = 7717;
    constexpr float Note = 2.f * Pi * 880.f, Fifth = 2.f * Pi * 1320.f;
    std::vector<float> samples(Length);
    for (int n = 0; n < Length; ++n) {
        const float t = static_cast<float>(n) / Rate;
        // The peak can't pass (1 + .5) * .35 = .525, well within the range of -1 to 1. By the end
        // the decay has brought the level down to about 4 percent.
        samples[n] = (std::sin(Note * t) + .5f * std::sin(Fifth * t)) * .35f * std::exp(-9.f * t);
    }
    GameAudio::PlaySfx(engine::AudioClip::FromSamples("SfxTest", std::move(samples), Rate));
}

}  // namespace

void AudioTab::Build(const MenuPage& page) {
    // Drops the subscriptions to the previous build's sliders, which would otherwise pile up with
    // every rebuild.
    listening = {};
    page.AddHeading(Loc::T("เสียง", "Audio"));
    page.AddText(
        Loc::T("ปรับระดับเสียงแยกกันได้ เสียงรวมคุมทั้งหมด เสียงเพลงคือดนตรีประกอบ เสียงเอฟเฟกต์คือเสียงสกิล การต่อสู้ และเสียงต่างๆ",
               "Each volume can be set separately. Master controls everything, Music is the soundtrack, and "
               "Effects covers skills, combat and other sounds."),
        28, Skin::Dim, 84, 80);
    AddSlider(page, "Master", 190, Loc::T("เสียงรวม", "Master"), GameSettings::Master(), GameSettings::SetMaster);
    AddSlider(page, "Music", 298, Loc::T("เสียงเพลง", "Music"), GameAudio::MusicVolume(), GameAudio::SetMusicVolume);
    engine::Slider& effects = AddSlider(page, "Effects", 406, Loc::T("เสียงเอฟเฟกต์", "Effects"), GameAudio::SfxVolume(),
                                        GameAudio::SetSfxVolume);
    // Tied to the release and not to each change, so a drag sounds the tone once, at the volume it
    // ended on.
    listening += effects.Released.Subscribe(PlayTestTone);
    page.AddButton("Test", {30, 524}, {420, 70}, Loc::T("ทดสอบเสียงเอฟเฟกต์", "Test effects sound"), PlayTestTone);
}

engine::Slider& AudioTab::AddSlider(const MenuPage& page, std::string name, float y, std::string_view label,
                                    float value, void (*onChange)(float)) {
    const auto row = page.AddRow(std::move(name), y, 96);
    MenuPage::AddCell(row, "Label", 24, 330, label, 36);
    const auto percent = MenuPage::AddCell(row, "Percent", -24, 120, Percent(value), 36, Skin::Gold);
    const auto slider =
        Skin::AddSlider(row, "Slider", {engine::Anchor::StretchMiddle, {}, {0, 48}, {380, 0, 170, 0}}, value);
    // The label is captured by value because the callback runs long after this method has
    // returned.
    listening += slider->Changed.Subscribe([percent, onChange](float changed) {
        percent->SetText(Percent(changed));
        onChange(changed);
    });
    return *slider;
}

}  // namespace game
