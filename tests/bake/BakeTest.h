#pragma once

#include <gmock/gmock.h>

#include "bake/Waves.h"
#include "bake/oven/Oven.h"
#include "base/Files.h"
#include "support/Folders.h"

namespace test {

/// A test that writes a few sources and bakes them with every stage, on top of the game's baked content.
class BakeTest : public testing::Test {
protected:
    BakeTest() { std::filesystem::create_directories(settings.sources); }

    void Source(const std::string& path, std::string_view text) const {
        ASSERT_TRUE(base::WriteFileAtomically(settings.sources / path, text));
    }

    base::Result<bake::OvenReport> Bake() const { return bake::Bake(bake::Waves(), settings); }

    /// Empty when the bake succeeds.
    std::string Faults() const {
        const auto report = Bake();
        return report ? "" : report.error().message;
    }

    std::string Baked(const std::string& path) const { return base::ReadFile(settings.baked / path).value_or(""); }

    TemporaryFolder folder;
    bake::OvenSettings settings{.sources = folder / "sources",
                                .baked = folder / "baked",
                                .cache = folder / "cache",
                                .bases = {base::ContentFolder() / "baked"}};
};

}  // namespace test
