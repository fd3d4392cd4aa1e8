/*
 * Covers the settings a player can change, language and chat display, along with the scene texts
 * and sprites that follow the language. Loc::Set applies a language and stores it as a choice,
 * while LanguageSettings::Load applies the stored or the device's language without storing
 * anything. SceneTextLocalizer swaps authored Thai for English by table and puts it back later, as
 * long as no other code has changed the text. Chat modes are read from Preferences, so tests write
 * raw numbers there to try odd values.
 */
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "engine/ContentTest.h"
#include "engine/assets/ContentFiles.h"
#include "engine/platform/Preferences.h"
#include "engine/render/resources/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/state/ChatDisplay.h"
#include "game/state/LanguageSettings.h"
#include "game/state/SceneTextLocalizer.h"

namespace game {

using core::Language;
using SettingsTest = test::ContentTest;

TEST_F(SettingsTest, SceneTextsAndLetteredSpritesFollowTheLanguageUntilCodeRewritesThem) {
    Loc::Set(Language::English);
    Entity& hidden = Entity::Create("Hidden");
    auto& sign = hidden.CreateChild("Sign").Add<engine::Text>();
    auto& counter = hidden.CreateChild("Counter").Add<engine::Text>();
    auto& button = hidden.CreateChild("Button").Add<engine::UiImage>();
    sign.SetText("เมืองหลวง");
    counter.SetText("เมืองหลวง");
    button.sprite = Assets::Find<engine::Sprite>("UI/Hud/attack_button");
    // Hidden before the first step, so the localizer has to find texts and images on inactive
    // objects too.
    hidden.SetActive(false);

    EXPECT_EQ(SceneTextLocalizer::Translate("ภูเขาไฟ"), "Volcano");
    EXPECT_EQ(SceneTextLocalizer::Translate("ไม่มีในตาราง"), "ไม่มีในตาราง");
    Step(2);
    EXPECT_EQ(sign.GetText(), "Capital");
    EXPECT_EQ(button.sprite->Name(), "attack_button_en");

    // Once code has written its own text, a change of language must not bring the authored one
    // back.
    counter.SetText("12");
    Loc::Set(Language::Thai);
    // No step in between: objects already found follow the change of language at once.
    EXPECT_EQ(sign.GetText(), "เมืองหลวง");
    EXPECT_EQ(counter.GetText(), "12");
    EXPECT_EQ(button.sprite->Name(), "attack_button");
    EXPECT_EQ(SceneTextLocalizer::Translate("ภูเขาไฟ"), "ภูเขาไฟ");
}

TEST_F(SettingsTest, WithAnEmptyTextTableTheScenesStayAsAuthored) {
    base::TemporaryFolder empty;
    // Mounted content takes the place of the real table. Without entries even the lettered sprite
    // keeps its Thai form, although an English one exists.
    ASSERT_TRUE(base::WriteFileAtomically(empty / "text/L10n/scene_en.json", R"({"entries": []})"));
    ASSERT_TRUE(engine::ContentFiles::Mount(empty.Path()));
    Loc::Set(Language::English);
    auto& sign = Entity::Create("Sign").Add<engine::Text>();
    auto& button = Entity::Create("Button").Add<engine::UiImage>();
    sign.SetText("เมืองหลวง");
    button.sprite = Assets::Find<engine::Sprite>("UI/Hud/attack_button");

    EXPECT_EQ(SceneTextLocalizer::Translate("เมืองหลวง"), "เมืองหลวง");
    Step(2);
    EXPECT_EQ(sign.GetText(), "เมืองหลวง");
    EXPECT_EQ(button.sprite->Name(), "attack_button");
}

TEST_F(SettingsTest, TheStoredLanguageWinsOverTheDevicesAndOnlyAChoiceIsStored) {
    constexpr std::string_view Key = "tirvast.language";
    struct Case {
        std::string_view device;
        std::optional<int> stored;
        bool english;
    };
    // Without a stored value Thai devices get Thai and others English. A stored 1 means English; 0
    // and the unknown 7 both mean Thai, even on an English device.
    for (const auto& [device, stored, english] : {Case{"th", {}, false}, Case{"de", {}, true}, Case{"th", 1, true},
                                                  Case{"en", 0, false}, Case{"en", 7, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", device, stored.value_or(-1)));
        engine::Platform::Current().language = device;
        engine::Preferences::Delete(Key);
        if (stored) engine::Preferences::SetInt(Key, *stored);
        LanguageSettings::Load();
        // Loading twice shows that the first call did not save the device's language as if it had
        // been chosen.
        LanguageSettings::Load();
        EXPECT_EQ(Loc::English(), english);
        EXPECT_EQ(engine::Preferences::Has(Key), stored.has_value()) << "the device's language is not a choice";

        // Switches to the other language so that there is a real change to store.
        Loc::Set(english ? Language::Thai : Language::English);
        EXPECT_EQ(engine::Preferences::GetInt(Key, -1), english ? 0 : 1);
    }
}

TEST_F(SettingsTest, TheTextTableSkipsHalfEntriesAndTheLaterOfTwoCounts) {
    // Holds a duplicate and two entries with one side blank. EnglishOf returns a pointer, null
    // where there is no usable entry.
    const auto table = SceneTextTable::Parse(
        R"({"entries": [{"th": "ป่า", "en": "Wood"}, {"th": "ป่า", "en": "Forest"}, {"th": "ทะเล", "en": ""},)"
        R"( {"th": "", "en": "Sky"}]})");
    ASSERT_TRUE(table);
    EXPECT_EQ(*table->EnglishOf("ป่า"), "Forest");
    EXPECT_EQ(table->EnglishOf("ทะเล"), nullptr);
    EXPECT_EQ(table->EnglishOf(""), nullptr);
    EXPECT_FALSE(SceneTextTable::Parse("{not json"));
}

TEST_F(SettingsTest, TheChatSettingCyclesAndSurvivesABadValue) {
    int changes = 0;
    const Subscription heard = ChatDisplay::Changed.Subscribe([&] { ++changes; });
    // The 7 reads as Hidden, so the first Next wraps round to All and the second reaches
    // BubblesOnly. With Reset that makes three changes.
    engine::Preferences::SetInt("tirvast.chatshow", 7);
    EXPECT_FALSE(ChatDisplay::ShowBubbles());
    ChatDisplay::Next();
    EXPECT_TRUE(ChatDisplay::ShowLines());
    ChatDisplay::Next();
    EXPECT_TRUE(ChatDisplay::ShowBubbles() && !ChatDisplay::ShowLines());
    ChatDisplay::Reset();
    EXPECT_EQ(ChatDisplay::Mode(), ChatShow::All);
    EXPECT_EQ(changes, 3);
}

TEST_F(SettingsTest, TheChatSettingReadsAnyStoredNumberAsOneOfItsThreeModes) {
    struct Case {
        std::optional<int> stored;
        ChatShow mode;
        bool lines, bubbles;
        std::string_view en, th;
    };
    // A missing or negative number means All. Together with the 7 above, which reads as Hidden,
    // this shows values outside the range going to its nearest end.
    const Case Cases[] = {
        {std::nullopt, ChatShow::All, true, true, "Show", "แสดง"},
        {-1, ChatShow::All, true, true, "Show", "แสดง"},
        {1, ChatShow::BubblesOnly, false, true, "Bubbles only", "เฉพาะฟองคำพูด"},
        {2, ChatShow::Hidden, false, false, "Hidden", "ซ่อน"},
    };
    for (const Case& setting : Cases) {
        SCOPED_TRACE(setting.en);
        // Removed first, so that the case without a number really finds no key.
        engine::Preferences::Delete("tirvast.chatshow");
        if (setting.stored) engine::Preferences::SetInt("tirvast.chatshow", *setting.stored);
        EXPECT_EQ(ChatDisplay::Mode(), setting.mode);
        EXPECT_EQ(ChatDisplay::ShowLines(), setting.lines);
        EXPECT_EQ(ChatDisplay::ShowBubbles(), setting.bubbles);
        Loc::Set(Language::English);
        EXPECT_EQ(ChatDisplay::Label(), setting.en);
        Loc::Set(Language::Thai);
        EXPECT_EQ(ChatDisplay::Label(), setting.th);
    }
}

}  // namespace game
