/*
 * Wraps each test in a running game: options before it, a picture on failure, and a check of the
 * log after it. Look and AtEachUiSize change the live UI size, and Look also the language, then
 * put back what they found. TearDown compares the logged troubles with the expected ones in both
 * directions, so a missing one fails the test as well as a surplus one.
 */
#include "journeys/Journey.h"

#include "core/Loc.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace test {
namespace {

// The ends of the display settings' steps: a screen that fits at both fits between them.
constexpr float UiSizes[] = {.7f, 1.1f};

}  // namespace

void Journey::StartIn(std::string testScene) {
    options.scene = std::move(testScene);
    options.content = {base::ContentFolder() / "tests"};
    Start();
}

void Journey::Look(std::string_view name, const std::function<void()>& reopen) {
    using core::Language, core::Loc;
    const char* folder = std::getenv("TIRVAST_LOOK");
    // Without the variable nothing is touched, so ordinary runs pay no time for the calls.
    if (!folder) return;
    // A reference to the live setting: assigning to it resizes the interface, so the old value is
    // copied separately.
    float& size = engine::Service<engine::Ui>().magnification;
    const Language ownLanguage = Loc::Current;
    const float ownSize = size;
    // Gives the interface three frames to lay itself out, and three more if a screen had to be
    // opened again.
    const auto settle = [&] {
        Wait(3 * FrameSeconds);
        if (!reopen) return;
        reopen();
        Wait(3 * FrameSeconds);
    };
    for (const auto& [language, code] : {std::pair(Language::Thai, "th"), {Language::English, "en"}}) {
        for (const float shownSize : UiSizes) {
            Loc::Set(language);
            size = shownSize;
            settle();
            // Names such as "fight-th-70.png" and "fight-en-110.png". Rounding comes before the
            // cast, which would cut a product just under 70 down to 69.
            Shot(std::filesystem::path(folder) /
                 fmt::format("{}-{}-{}.png", name, code, static_cast<int>(std::round(shownSize * 100))));
        }
    }
    Loc::Set(ownLanguage);
    size = ownSize;
    settle();
}

void Journey::AtEachUiSize(const std::function<void()>& check) {
    float& size = engine::Service<engine::Ui>().magnification;
    const float ownSize = size;
    for (const float shownSize : UiSizes) {
        SCOPED_TRACE(fmt::format("at a UI size of {}", shownSize));
        size = shownSize;
        Wait(.2);
        check();
    }
    size = ownSize;
    Wait(.2);
}

void Journey::SetUp() {
    if (std::getenv("TIRVAST_LOOK_WIDE")) options.size = {2340, 1080};
}

void Journey::TearDown() {
    // The picture needs a running game, so it is taken before Quit.
    if (HasFailure() && Running()) {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        Shot(base::ContentFolder().parent_path() / "failures" / (name + ".png"));
    }
    Quit();

    // Read after Quit, so troubles from shutting down count too. Expected texts are sought in the
    // full list and removed from this copy, so one trouble may satisfy two expectations.
    std::vector<std::string> unexpected = Troubles();
    for (const std::string& expected : expectedTroubles) {
        EXPECT_THAT(Troubles(), testing::Contains(testing::HasSubstr(expected)));
        std::erase_if(unexpected, [&](const std::string& trouble) { return trouble.contains(expected); });
    }
    EXPECT_THAT(unexpected, testing::IsEmpty());
}

}  // namespace test
