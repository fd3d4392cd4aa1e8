#pragma once

#include <filesystem>

#include "core/save/SaveData.h"

/// The only code that touches the save file. A failure is a warning in the log.
namespace game::SaveStore {

std::filesystem::path PathOnDisk();

/// A fresh record when there is none that can be read.
core::SaveData Load();
std::optional<core::SaveData> Peek();

bool Save(const core::SaveData& data);
void Delete();

/// Copies the file, if there is one, to its name + `suffix` + the local date and time.
base::Result<> CopyAside(std::string_view suffix);

core::SaveData StartNewCharacter(std::string_view gender);

}  // namespace game::SaveStore
