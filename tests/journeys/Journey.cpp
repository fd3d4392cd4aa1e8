#include "journeys/Journey.h"

#include "core/Loc.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace test {

void Journey::StartIn(std::string testScene) {
    options.scene = std::move(testScene);
    options.content = {base::ContentFolder() / "tests"};
    Start();
}

void Journey::Look(std::string_view name) {
    using core::Language, core::Loc;
    const char* folder = std::getenv("TIRVAST_LOOK");
    if (!folder) return;
    float& size = engine::Service<engine::Ui>().magnification;
    const Language own = Loc::Current, other = Loc::English() ? Language::Thai : Language::English;
    for (int number = 0; const auto& [language, shownSize] : {std::pair(other, 1.1f), {other, .7f}, {own, size}}) {
        Loc::Set(language);
        size = shownSize;
        Wait(3 * FrameSeconds);
        Shot(std::filesystem::path(folder) / fmt::format("{}-{}.png", name, ++number));
    }
}

void Journey::SetUp() {
    if (std::getenv("TIRVAST_LOOK_WIDE")) options.size = {2340, 1080};
}

void Journey::TearDown() {
    if (HasFailure() && Running()) {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        Shot(base::ContentFolder().parent_path() / "failures" / (name + ".png"));
    }
    Quit();

    std::vector<std::string> unexpected = Troubles();
    for (const std::string& expected : expectedTroubles) {
        EXPECT_THAT(Troubles(), testing::Contains(testing::HasSubstr(expected)));
        std::erase_if(unexpected, [&](const std::string& trouble) { return trouble.contains(expected); });
    }
    EXPECT_THAT(unexpected, testing::IsEmpty());
}

}  // namespace test
