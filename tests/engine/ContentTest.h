#pragma once

#include "base/Files.h"
#include "engine/WorldTest.h"
#include "engine/assets/ContentFiles.h"

namespace test {

/// A test with an empty world, and the game's and the tests' baked content at hand.
class ContentTest : public WorldTest {
protected:
    ContentTest() {
        for (const char* folder : {"baked", "tests"})
            EXPECT_TRUE(engine::ContentFiles::Mount(base::ContentFolder() / folder));
    }
    ~ContentTest() override { engine::ContentFiles::UnmountAll(); }
};

}  // namespace test
