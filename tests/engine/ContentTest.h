#pragma once

#include "base/Files.h"
#include "engine/WorldTest.h"
#include "engine/assets/ContentFiles.h"
#include "engine/platform/Platform.h"
#include "support/Folders.h"

namespace test {

/// A test with an empty world, and the game's and the tests' baked content at hand.
class ContentTest : public WorldTest {
protected:
    ContentTest() {
        engine::Platform::Current().dataFolder = data.Path();
        for (const char* folder : {"baked", "tests"})
            EXPECT_TRUE(engine::ContentFiles::Mount(base::ContentFolder() / folder));
    }
    ~ContentTest() override { engine::ContentFiles::UnmountAll(); }

    /// So that a scene with a player in it saves nothing beside the sources.
    TemporaryFolder data;
};

}  // namespace test
