/*
 * Checks how the platform is detected from a settings file, which addresses are handed to the
 * browser, and how the desktop's link script reaches a running game. The fixture points the user's
 * data and runtime folders into a temporary one, so detection reads only what a test wrote there.
 */
#include "engine/platform/Platform.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "engine/WorldTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/LinkInbox.h"
#include "support/Folders.h"

namespace engine {
namespace {

class PlatformTest : public test::WorldTest {
protected:
    PlatformTest() {
        for (const char* variable : {"XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) setenv(variable, home.Path().c_str(), true);
    }

    base::Result<Platform> DetectWith(std::string_view settings) {
        EXPECT_TRUE(base::WriteFileAtomically(home / "tirvast/settings.json", settings));
        return Platform::Detect("tirvast");
    }

    test::TemporaryFolder home;
};

TEST_F(PlatformTest, TheSettingsFileNamesTheSite) {
    // With no settings file a local default is used; a trailing slash in a given address is
    // dropped.
    EXPECT_EQ(Platform::Detect("tirvast").value().siteUrl, "http://127.0.0.1:7450");
    EXPECT_EQ(DetectWith(R"({"site": "https://example.org/"})").value().siteUrl, "https://example.org");
    for (const char* bad : {"", R"({"sight": "http://example.org"})", R"({"site": "example.org"})"}) {
        const auto platform = DetectWith(bad);
        // A success becomes an empty text, which fails the match as well, so each bad file has to
        // give an error that names it.
        EXPECT_THAT(platform ? "" : platform.error().message, testing::HasSubstr("settings.json")) << bad;
    }
}

TEST_F(PlatformTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    // Stands in for the real browser and records what gets through. The last address has to arrive
    // unaltered, shell characters included.
    Platform::Current().browser = [&](const std::string& url) {
        opened.push_back(url);
        return base::Result<>();
    };
    for (const char* url : {"file:///etc/passwd", "--help", "", "http://a b", "https://example.org/?a=1&b=$(x)"}) {
        std::ignore = Application::OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=1&b=$(x)"));
}

TEST_F(PlatformTest, TheDesktopHandlerPassesALongLinkWholePastACrashedGame) {
    const std::filesystem::path folder = Platform::Detect("tirvast").value().linkFolder;
    LinkInbox inbox(folder);
    // A pipe that nobody reads, as a crashed game leaves it. The script must get past it to the
    // inbox that is alive.
    ASSERT_EQ(mkfifo((folder / "0").c_str(), S_IRWXU), 0);

    // More than 4096 bytes, so Linux does not promise to write it to a pipe in one piece. The %41
    // has to arrive undecoded.
    const std::string link = "tirvast://auth?s=%41&token=" + std::string(5000, 'x');
    const std::string command = fmt::format("'{}/scripts/open-link' '{}'", test::SourceFolder().string(), link);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_THAT(inbox.TakeLinks(), testing::IsEmpty());
    EXPECT_THAT(inbox.TakeLinks(), testing::ElementsAre(link));
}

}  // namespace
}  // namespace engine
