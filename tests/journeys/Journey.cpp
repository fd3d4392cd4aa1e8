#include "journeys/Journey.h"

namespace test {

void Journey::StartIn(std::string testScene) {
    options.scene = std::move(testScene);
    options.content = {base::ContentFolder() / "tests"};
    Start();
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
