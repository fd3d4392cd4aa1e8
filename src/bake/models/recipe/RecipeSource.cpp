/*
 * Turns a YAML file into plain values in two passes. `ReadWithUses` first merges the file over
 * those it names in `use`, and `Expand` then walks the result, works out texts with variables and
 * swaps each piece for its parts. Pieces bring a scope of their own that falls back on the one
 * around them, and the depth handed from call to call ends any cycle with a refusal.
 */
#include "bake/models/recipe/RecipeSource.h"

#include "bake/models/recipe/Expression.h"

namespace bake {
namespace {

using engine::Value;

// One limit for files that use files, pieces within pieces and variables made of variables.
constexpr int DeepestNesting = 32;

/// The variables of one file, and behind them those of the file that it is a piece of.
struct Scope {
    Value variables;
    const Scope* outer = nullptr;

    // Gives the scope and not the value, because a variable's own text must be worked out where it
    // was defined. The innermost definition wins.
    const Scope* Defining(std::string_view name) const {
        return variables.Find(name) ? this : outer ? outer->Defining(name) : nullptr;
    }
};

// Takes a key out of a map and hands back its value, or a null with the map's place. The value is
// copied first, since erasing would leave `found` dangling.
Value Remove(Value& map, std::string_view key) {
    const Value* found = map.Find(key);
    if (!found) return {{}, map.place};
    Value removed = *found;
    std::erase_if(std::get<Value::Map>(map.data), [&](const Value::Entry& entry) { return entry.key == key; });
    return removed;
}

bool IsListOfMaps(const Value& value) {
    const auto* list = value.As<Value::List>();
    return list && !list->empty() && list->front().As<Value::Map>();
}

/// Maps merge key by key, a null removes its key, lists of maps join, and anything else replaces.
void LayOver(Value& under, const Value& over) {
    if (under.As<Value::Map>() && over.As<Value::Map>()) {
        for (const auto& [key, value] : *over.As<Value::Map>()) {
            // Merged in a copy, so that a null can be told apart afterwards and take the key with
            // it.
            Value merged = under.Find(key) ? *under.Find(key) : Value{};
            LayOver(merged, value);
            merged.IsNull() ? void(Remove(under, key)) : under.Set(key, std::move(merged));
        }
        under.place = over.place;
    } else if (IsListOfMaps(under) && IsListOfMaps(over)) {
        // The parts of the lower file stay in front, followed by those laid over them.
        std::ranges::copy(*over.As<Value::List>(), std::back_inserter(std::get<Value::List>(under.data)));
    } else {
        under = over;
    }
}

class Expander {
public:
    explicit Expander(Job& job) : job(job) {}

    Value ReadWithUses(const std::string& source, int depth) {
        Value own = job.ReadYaml(source);
        if (!own.As<Value::Map>()) Refuse(own.place, "expected a map of fields");
        const Value uses = Remove(own, "use");
        Value merged{Value::Map{}};
        if (const auto* several = uses.As<Value::List>()) {
            // Later names win over earlier ones, and the file's own fields win over them all: if
            // the first file has a scale of 1 and the second of 2, the result is 2 unless the file
            // sets its own.
            for (const Value& name : *several) LayOver(merged, ReadNamed(name, depth));
        } else if (!uses.IsNull()) {
            merged = ReadNamed(uses, depth);
        }
        LayOver(merged, own);
        return merged;
    }

    void Expand(Value& value, const Scope& scope, int depth) {
        // Texts without a "$" are left alone, so a plain name with a dash isn't taken for a
        // subtraction.
        if (const auto* text = value.As<std::string>(); text && text->contains('$')) {
            // The text and the place belong to `value`, which is overwritten only once the
            // evaluation has returned.
            value = Evaluate(*text, value.place, [&](const std::string& name) {
                const Scope* defining = scope.Defining(name);
                if (!defining) Refuse(value.place, "there is no variable \"{}\"", name);
                if (depth > DeepestNesting) Refuse(value.place, "\"{}\" is made of itself", name);
                Value found = *defining->variables.Find(name);
                Expand(found, *defining, depth + 1);
                return found;
            });
        } else if (auto* list = std::get_if<Value::List>(&value.data)) {
            for (Value& item : *list) Expand(item, scope, depth);
        } else if (auto* map = std::get_if<Value::Map>(&value.data)) {
            // Entries come before the piece, so what is under `with` is already worked out in the
            // outer scope. A `with` that passes x as "$x" therefore hands on the outer x and
            // doesn't loop.
            for (Value::Entry& entry : *map) Expand(entry.value, scope, depth);
            if (value.Find("piece")) InsertPiece(value, scope, depth);
        }
    }

private:
    Value ReadNamed(const Value& name, int depth) {
        const auto* path = name.As<std::string>();
        if (!path) Refuse(name.place, "expected the path of a file below \"models\"");
        const std::string source = fmt::format("models/{}.yaml", *path);
        if (!job.HasSource(source)) Refuse(name.place, "there is no \"{}\"", source);
        if (depth > DeepestNesting) Refuse(name.place, "\"{}\" contains itself", *path);
        return ReadWithUses(source, depth + 1);
    }

    void InsertPiece(Value& part, const Scope& scope, int depth) {
        if (part.Find("parts")) Refuse(part.place, "a piece brings its own parts");
        Value piece = ReadNamed(Remove(part, "piece"), depth);
        // The scope points to its outer one, which must outlive it. Here both last for the call.
        Scope inner{Remove(piece, "let"), &scope};
        std::map<std::string, Value> given;
        if (const Value with = Remove(part, "with"); !with.IsNull()) OrRefuse(engine::ReadFields(with, given));
        for (const auto& [name, value] : given) {
            if (!inner.Defining(name)) Refuse(value.place, "the piece has no variable \"{}\"", name);
            inner.variables.Set(name, value);
        }
        Value parts = Remove(piece, "parts");
        // Variables are worked out only when used, after `with` has replaced them. If `let` has a
        // width of 2 and a half of "$width / 2", passing a width of 4 makes the half 2.
        Expand(parts, inner, depth + 1);
        part.Set("parts", std::move(parts));
    }

    Job& job;
};

}  // namespace

Value ReadRecipeSource(Job& job, const std::string& source) {
    Expander expander(job);
    Value recipe = expander.ReadWithUses(source, 0);
    // `let` is taken out before the walk begins, so its entries aren't expanded unless something
    // refers to them.
    expander.Expand(recipe, {Remove(recipe, "let")}, 0);
    return recipe;
}

}  // namespace bake
