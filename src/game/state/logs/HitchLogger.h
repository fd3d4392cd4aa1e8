#pragma once

#include <filesystem>

#include "game/Prelude.h"

namespace game {

/// Notes every long frame of a debug build, with the scene and the last toast, in a file of its own.
class HitchLogger final : public Component {
public:
    static void Boot();
    static std::filesystem::path PathOnDisk();

    void OnCreate() override;
    void OnFrame() override;

private:
    void Add(std::string_view entry);
    void Flush();

    std::string file, lastMessage;
    int lines = 0;
    std::optional<double> flushAt;
    Subscriptions subscriptions;
};

}  // namespace game
