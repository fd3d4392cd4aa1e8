/*
 * Bakes each YAML model recipe to a binary glTF file, and in a second stage loads the baked models
 * back to check them.
 */
#include "bake/models/ModelStage.h"

#include "bake/models/ModelBaker.h"
#include "bake/models/recipe/RecipeSource.h"
#include "engine/models/Gltf.h"

namespace bake {
namespace {

void BakeRecipe(Job& job, const std::string& source) {
    Located<ModelRecipe> recipe;
    OrRefuse(engine::ReadFields(ReadRecipeSource(job, source), recipe));
    job.Write(WithExtension(source, ".glb"), engine::WriteGlb(BakeModel(recipe)));
}

// Reads the baked file, not the source, so it needs the output of the baking stage. A model that
// fails to load is refused under its source's name.
void CheckModel(Job& job, const std::string& source) {
    const auto model = engine::Model::Load(job.ReadBaked(WithExtension(source, ".glb")));
    if (!model) Refuse(SourcePlace::In(source), "{}", model.error().message);
    job.ListBaked("materials");
}

}  // namespace

Stage ModelStage() {
    return {"models", EachSource("models", ".yaml"), BakeRecipe, {"bake/models", "engine/models", "engine/math"}};
}

Stage ModelCheckStage() {
    return {"model check", EachSource("models"), CheckModel, {"bake/models/ModelStage.cpp", "engine/models"}};
}

}  // namespace bake
