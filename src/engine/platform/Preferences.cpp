/*
 * Keeps the preferences as one JSON object in memory, read from the data folder when first used.
 * Setters change only that object; the file is written by Flush, or when the store is destroyed.
 * The Platform must be set before the first call, since the store looks up its folder just once.
 */
#include "engine/platform/Preferences.h"

#include "base/Files.h"
#include "base/Json.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace engine::Preferences {
namespace {

class Store {
public:
    Store() {
        // With no data folder `file` stays empty, which is also how Flush knows there is nowhere
        // to write.
        if (Platform::Current().dataFolder.empty()) return;
        file = Platform::Current().dataFolder / "preferences.json";
        std::error_code ignored;
        if (!exists(file, ignored)) return;
        const auto text = base::ReadFile(file);
        const auto stored = text ? base::ParseJson(*text) : base::Fail(text);
        if (stored && stored->is_object()) {
            // Both copies start out equal, so a run that changes nothing does not write the file.
            values = flushed = *stored;
        } else {
            // Moved out of the way, since the next Flush would otherwise write over what might
            // still be rescued by hand.
            SetAside(stored ? "it holds no keys" : stored.error().message);
        }
    }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() { Flush(); }

    void Flush() {
        if (file.empty() || values == flushed) return;
        // Among the values is what signs the player in.
        const auto written = base::WriteFileAtomically(file, base::JsonText(values, 2), base::FileAccess::OwnerOnly);
        if (!written) return Log::Warning("The preferences were not saved: {}", written.error().message);
        // Reached only after a successful write, so values that failed to save are tried again at
        // the next Flush.
        flushed = values;
    }

    base::Json values = base::Json::object();

private:
    void SetAside(std::string_view reason) const {
        std::error_code ignored;
        std::filesystem::path aside = file.string() + ".damaged";
        // Earlier copies are kept: the names run preferences.json.damaged, then .damaged-2,
        // .damaged-3 and so on, each replacing only the last extension.
        for (int copy = 2; exists(aside, ignored); ++copy) aside.replace_extension(fmt::format(".damaged-{}", copy));
        std::filesystem::rename(file, aside, ignored);
        Log::Warning("The preferences cannot be read ({}) and were set aside as {}", reason, aside.string());
    }

    std::filesystem::path file;
    base::Json flushed = base::Json::object();
};

// A reference to the live values, so the setters change the store itself.
base::Json& Values() {
    return Service<Store>().values;
}

// A value of another type counts as absent, since converting it could throw. The types are strict:
// after SetInt(key, 3), GetFloat(key, .5f) gives .5.
template <class T>
T Get(std::string_view key, bool (base::Json::*isOfType)() const noexcept, T fallback) {
    const auto found = Values().find(key);
    return found != Values().end() && ((*found).*isOfType)() ? found->get<T>() : fallback;
}

}  // namespace

bool Has(std::string_view key) {
    return Values().contains(key);
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, &base::Json::is_number_integer, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, &base::Json::is_number_float, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, &base::Json::is_string, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    // Creates the key if it is new, and replaces an old value even of another type.
    Values()[key] = value;
}

void SetFloat(std::string_view key, float value) {
    Values()[key] = value;
}

void SetString(std::string_view key, std::string_view value) {
    Values()[key] = value;
}

void Delete(std::string_view key) {
    Values().erase(key);
}

// Lets the game save at a moment it chooses, so that a crash later on does not lose the changes.
void Flush() {
    Service<Store>().Flush();
}

}  // namespace engine::Preferences
