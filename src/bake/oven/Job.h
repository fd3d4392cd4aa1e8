#pragma once

#include "bake/oven/Pantry.h"
#include "bake/oven/Refusal.h"
#include "engine/fields/Fields.h"

namespace bake {

/// Baked files by name.
using Outputs = std::map<std::string, std::string>;
/// What was read, with the hash it had then.
using Inputs = std::map<Input, std::string>;

/// One piece of baking in progress. It reads and writes only through here, which is how the oven knows when it has
/// to be done again. What is missing or malformed throws a `Refusal`.
class Job {
public:
    explicit Job(Pantry& pantry) : pantry(pantry) {}

    /// By its path below the content folder.
    std::string Read(const std::string& source) { return Take({Input::Kind::Source, source}); }
    bool HasSource(const std::string& source) { return Note({Input::Kind::Source, source}); }
    engine::Value ReadYaml(const std::string& source);

    template <class Recipe>
    Recipe ReadRecipe(const std::string& source) {
        Recipe recipe;
        OrRefuse(engine::ReadFields(ReadYaml(source), recipe));
        return recipe;
    }

    /// What an earlier wave has baked.
    std::string ReadBaked(const std::string& file) { return Take({Input::Kind::Baked, file}); }
    std::vector<std::string> ListBaked(const std::string& folder);
    /// For a job that goes through `engine::Assets`: counts all that is loaded now as read.
    void NoteLoadedAssets();

    void Write(const std::string& file, std::string bytes) { outputs[file] = std::move(bytes); }

    Inputs inputs;
    Outputs outputs;

private:
    bool Note(const Input& input);
    std::string Take(const Input& input);

    Pantry& pantry;
};

}  // namespace bake
