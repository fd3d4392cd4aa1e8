/*
 * Loads and builds the content's scenes, records, templates and materials through the engine, one
 * at a time, and gathers what goes wrong into one refusal. A single job runs a `Checker`, whose
 * `ForEach` releases unused assets, checks one file, builds the templates that were loaded on the
 * way and writes down what is loaded by then. The set of built paths is cleared for each file,
 * while the nested templates and the faults last for the whole run.
 */
#include "bake/check/CheckStage.h"

#include <set>

#include "engine/assets/AssetUses.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/scene/World.h"

namespace bake {
namespace {

using engine::Assets;

class Checker {
public:
    explicit Checker(Job& job) : job(job) {}

    // Faults are collected to the end, so one bake can report many; the set drops repeated
    // messages and sorts the rest. A record of no known type ends the run at once instead.
    void Run() {
        // Components check their fields against the tables.
        for (const std::string& table : job.ListBaked("tables")) job.ReadBaked(table);
        ForEach("scenes", [this](const std::string& path) { Build<engine::SceneFile>(path); });
        ForEach("records", [this](const std::string& path) { Load(RecordType(path), path); });
        // A nested template may refer to its surroundings, so it is checked only where it stands.
        NoteNestedTemplates();
        ForEach("templates", [this](const std::string& path) {
            if (!nested.contains(path)) Build<engine::Template>(path);
        });
        ForEach("materials", [this](const std::string& path) { Load("Material", path); });
        if (!faults.empty()) throw Refusal(fmt::format("{}", fmt::join(faults, "\n")));
    }

private:
    /// The asset paths of this content's own files in `folder`.
    std::vector<std::string> PathsIn(const std::string& folder) {
        // With `folder` "scenes", the baked "scenes/town/gate.json" counts if there is a source
        // "scenes/town/gate.yaml", and gives "town/gate".
        std::vector<std::string> paths;
        for (const std::string& file : job.ListBaked(folder)) {
            const bool own = job.HasSource(WithExtension(file, ".yaml"));
            if (own) paths.push_back(WithExtension(file, "").substr(folder.size() + 1));
        }
        return paths;
    }

    /// Checks each file with nothing else loaded, so that what is loaded afterwards is what it uses.
    void ForEach(const std::string& folder, const std::function<void(const std::string&)>& check) {
        for (const std::string& path : PathsIn(folder)) {
            // The release comes before a check and not after it, because `WriteUses` still needs
            // the list of what the check loaded.
            Assets::ReleaseUnused();
            built.clear();
            check(path);
            BuildTemplatesInFields();
            WriteUses(folder + '/' + path);
        }
    }

    template <class Source>
    void Build(const std::string& path) {
        const auto source = Assets::Load<Source>(path);
        if (!source) return Note(source.error());

        // Not named again, but it stands while the tree is built and wired. Being declared first,
        // it also outlives the builder.
        const engine::World world;
        engine::TreeBuilder builder;
        if constexpr (std::same_as<Source, engine::Template>) {
            // Marked before the build, so that `BuildTemplatesInFields` does not take this
            // template for one that is still to be built.
            built.insert(path);
            builder.Build(**source, nullptr);
        } else {
            builder.Build(**source);
        }
        if (const auto wired = builder.Wire(); !wired) Note(wired.error());
        // These were built within this tree, where their surroundings exist, so they are not built
        // again on their own.
        built.insert(builder.NestedTemplates().begin(), builder.NestedTemplates().end());
    }

    // Building a template can load further assets, so the walk starts over after each build
    // instead of going on through the list it began with. It ends when each loaded template is in
    // `built`.
    void BuildTemplatesInFields() {
        for (const auto& [type, path] : Assets::Loaded()) {
            if (type->name != base::TypeName<engine::Template>() || built.contains(path)) continue;
            Build<engine::Template>(path);
            return BuildTemplatesInFields();
        }
    }

    // Must run before the templates are checked. It reads all baked scenes and templates, not just
    // those with a source here, so a template that any of them nests counts as nested.
    void NoteNestedTemplates() {
        for (const std::string folder : {"scenes", "templates"}) {
            for (const std::string& file : job.ListBaked(folder))
                NoteNested(OrRefuse(engine::ParseBakedValue(job.ReadBaked(file))));
        }
    }

    /// Follows only the keys that hold entities: a component may have a field named "template" too.
    void NoteNested(const engine::Value& description) {
        const engine::Value* name = description.Find("template");
        if (name && name->As<std::string>()) nested.insert(*name->As<std::string>());
        // The entities may stand in a list or in a map, and of a map only the values are followed.
        for (const std::string_view key : {"entities", "children", "overrides"}) {
            const engine::Value* inner = description.Find(key);
            if (const auto* list = inner ? inner->As<engine::Value::List>() : nullptr) {
                for (const engine::Value& child : *list) NoteNested(child);
            } else if (const auto* map = inner ? inner->As<engine::Value::Map>() : nullptr) {
                for (const auto& [path, change] : *map) NoteNested(change);
            }
        }
    }

    std::string RecordType(const std::string& path) {
        const engine::Value record = OrRefuse(engine::ParseBakedValue(job.ReadBaked("records/" + path + ".json")));
        const auto* map = record.As<engine::Value::Map>();
        // The key is read below without another test, so `Refuse` has to leave the function.
        if (!map || map->size() != 1 || !Assets::TypeNamed(map->front().key)) {
            Refuse(engine::SourcePlace::In("records/" + path + ".yaml"),
                   "a record has one key, the name of a type that the game loads");
        }
        return map->front().key;
    }

    // The type must be known, since the lookup is dereferenced untested: `RecordType` has checked
    // its name by then.
    void Load(std::string_view typeName, const std::string& path) {
        if (const auto loaded = Assets::Load(*Assets::TypeNamed(typeName), path); !loaded) Note(loaded.error());
    }

    // For the user "scenes/town" the list goes to "uses/scenes/town.json"; when nothing is loaded,
    // no file is written.
    void WriteUses(const std::string& user) {
        job.NoteLoadedAssets();
        engine::AssetUses uses;
        for (const auto& [type, path] : Assets::Loaded())
            uses.assets.push_back({std::string(type->name), path, type->FileOf(path)});
        if (!uses.assets.empty())
            job.Write(fmt::format("uses/{}.json", user), engine::PlainJson(engine::WriteFields(uses)));
    }

    void Note(const base::Error& error) { faults.insert(error.message); }

    Job& job;
    std::set<std::string> built, nested, faults;
};

}  // namespace

Stage CheckStage() {
    return {
        .name = "check",
        .list = OneJob("check"),
        .bake = [](Job& job, const std::string&) { Checker(job).Run(); },
        .code = {"bake/check", "core", "engine", "game"},
        // Screens that are built in code when the player opens one: no scene holds them, and nothing builds them
        // while a scene is built.
        .notCode = {"game/ui/bag", "game/ui/menu"},
        .needsWorld = true,
    };
}

}  // namespace bake
