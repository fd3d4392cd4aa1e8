/*
 * Reads, writes, removes and backs up the one save file in the platform's data folder. `Load` and
 * `Peek` share `Read`, which treats an absent or empty file as no record and logs only real
 * failures. Nothing is cached, so each call goes to the disk.
 */
#include "game/state/SaveStore.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/platform/Platform.h"
#include "game/account/ServerSync.h"
#include "game/state/LocalTime.h"

namespace game::SaveStore {
namespace {

constexpr int Indent = 4;

bool Exists() {
    std::error_code ignored;
    // The overload with an error code does not throw; a check that fails counts as no file.
    return std::filesystem::exists(PathOnDisk(), ignored);
}

/// A file left empty, which is no damage to warn of.
bool HoldsNoRecord(std::string_view text) {
    const std::string_view content = base::Trim(text);
    return content.empty() || content == "null";
}

std::optional<core::SaveData> Read(std::string_view complaint) {
    if (!Exists()) return std::nullopt;
    const auto text = base::ReadFile(PathOnDisk());
    if (text && HoldsNoRecord(*text)) return std::nullopt;
    // A failed read and a failed parse end in the same result, so one warning below covers both.
    auto data = text ? core::SaveData::FromJson(*text) : base::Fail(text);
    if (data) return std::move(*data);
    Log::Warning("[Tirvast] {}: {}", complaint, data.error().message);
    return std::nullopt;
}

}  // namespace

std::filesystem::path PathOnDisk() {
    return engine::Platform::Current().dataFolder / "tirvast_save.json";
}

core::SaveData Load() {
    return Read("Could not read save, starting fresh").value_or(core::SaveData());
}

std::optional<core::SaveData> Peek() {
    return Read("Could not read save");
}

bool Save(const core::SaveData& data) {
    const auto written = base::WriteFileAtomically(PathOnDisk(), data.ToJson(Indent));
    if (!written) Log::Warning("[Tirvast] Save failed: {}", written.error().message);
    return written.has_value();
}

void Delete() {
    std::error_code error;
    // Removing a file that is not there is no error, so this stays quiet without a save.
    std::filesystem::remove(PathOnDisk(), error);
    if (error) Log::Warning("[Tirvast] Could not delete the save: {}", error.message());
}

base::Result<> CopyAside(std::string_view suffix) {
    // Having nothing to copy counts as success, so a first character starts without a warning.
    if (!Exists()) return {};
    const auto text = base::ReadFile(PathOnDisk());
    if (!text) return base::Fail(text);
    // With the suffix ".bak-" the name is "tirvast_save.json.bak-", eight digits for the day, a
    // hyphen and six for the time. Two copies within the same second share a name.
    return base::WriteFileAtomically(fmt::format("{}{}{:%Y%m%d-%H%M%S}", PathOnDisk().string(), suffix, LocalTime()),
                                     *text);
}

core::SaveData StartNewCharacter(std::string_view gender) {
    // The copy must come before `Save`, which replaces the file. If it fails, the new character is
    // started all the same.
    if (const auto copied = CopyAside(".bak-"); !copied)
        Log::Warning("[Tirvast] Could not back up the old save: {}", copied.error().message);
    core::SaveData data = core::SaveData::NewCharacter(gender);
    Save(data);
    ServerSync::NewCharacter(data.gender);
    return data;
}

}  // namespace game::SaveStore
