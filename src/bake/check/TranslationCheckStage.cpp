/*
 * Walks the YAML of each scene and template for Thai strings and looks each one up in the baked
 * table of English texts. Every source file is a job of its own, which gathers all its faults
 * before it refuses, so that they are reported together.
 */
#include "bake/check/TranslationCheckStage.h"

#include "base/Text.h"
#include "game/state/SceneTextTable.h"

namespace bake {
namespace {

using engine::Value;
using game::SceneTextTable;

/// Only content that has the table is held to it.
std::vector<std::string> TreesIfTable(const Pantry& pantry) {
    if (pantry.Sources("text").empty()) return {};
    std::vector<std::string> sources = pantry.Sources("scenes", ".yaml");
    std::ranges::copy(pantry.Sources("templates", ".yaml"), std::back_inserter(sources));
    return sources;
}

// `inComponent` turns true below a key that starts with a capital and stays true further down. In
// {name: A, Sign: {name: B}} the first name belongs to an entity and is skipped, while B is
// checked. A "th" with an "en" beside it is skipped too.
void FindUntranslated(const Value& value, const SceneTextTable& table, std::vector<std::string>& faults,
                      bool inComponent = false) {
    if (const auto* text = value.As<std::string>()) {
        if (std::ranges::any_of(base::ToUtf32(*text), base::IsThai) && !table.EnglishOf(*text))
            faults.push_back(value.place.Blame(fmt::format("\"{}\" has no English in text/L10n/scene_en.yaml", *text)));
    } else if (const auto* list = value.As<Value::List>()) {
        for (const Value& item : *list) FindUntranslated(item, table, faults, inComponent);
    } else if (const auto* map = value.As<Value::Map>()) {
        for (const auto& [key, field] : *map) {
            const bool hasOwnEnglish = key == "th" && value.Find("en"), namesEntity = key == "name" && !inComponent;
            if (hasOwnEnglish || namesEntity) continue;
            // The cast matters for keys in UTF-8, whose bytes may be negative as char, which
            // `isupper` does not accept.
            FindUntranslated(field, table, faults, inComponent || std::isupper(static_cast<unsigned char>(key[0])));
        }
    }
}

void CheckTranslations(Job& job, const std::string& source) {
    const SceneTextTable table = OrRefuse(SceneTextTable::Parse(job.ReadBaked(std::string(SceneTextTable::File))));
    std::vector<std::string> faults;
    FindUntranslated(job.ReadYaml(source), table, faults);
    if (!faults.empty()) throw Refusal(base::Join(faults, "\n"));
}

}  // namespace

Stage TranslationCheckStage() {
    return {.name = "translation check",
            .list = TreesIfTable,
            .bake = CheckTranslations,
            .code = {"bake/check", "game/state/SceneTextTable"}};
}

}  // namespace bake
