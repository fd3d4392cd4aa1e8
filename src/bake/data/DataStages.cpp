/*
 * Makes the stages that carry data into the bake with little change: YAML to JSON, plain copies,
 * and fonts whose colour pictures are made smaller. Each lists its sources by folder and ending,
 * and its bake function handles one source per job.
 */
#include "bake/data/DataStages.h"

#include "bake/fonts/SmallerPictures.h"
#include "bake/oven/Refusal.h"

namespace bake {
namespace {

// The two YAML stages differ in their name and in `toJson`. The lambda captures that function
// pointer by value, so it can run after this call has returned.
Stage JsonStage(std::string_view name, std::string folder, std::string (*toJson)(const engine::Value&)) {
    return {
        .name = name,
        .list = EachSource(std::move(folder), ".yaml"),
        .bake =
            [toJson](Job& job, const std::string& source) {
                job.Write(WithExtension(source, ".json"), toJson(job.ReadYaml(source)));
            },
        .code = {"bake/data", "engine/fields/Value"},
    };
}

/// Colour pictures are drawn at no more than about 50 pixels per em, which half of the installed emoji's is.
constexpr int PictureDivisor = 2;

void CopyFonts(Job& job, const std::string& source) {
    // One recipe can bring several fonts: each entry maps a name under "fonts/", without its
    // ending, to the installed file to read.
    for (const auto& [path, installed] : job.ReadRecipe<std::map<std::string, std::string>>(source)) {
        job.Write(fmt::format("fonts/{}.ttf", path),
                  OrRefuse(WithSmallerPictures(job.Read(installed), PictureDivisor)));
    }
}

}  // namespace

Stage DescribedStage(std::string folder) {
    return JsonStage("described", std::move(folder), engine::BakedJson);
}

Stage PlainDataStage(std::string folder) {
    return JsonStage("plain", std::move(folder), engine::PlainJson);
}

Stage CopyStage(std::string folder, std::string ending) {
    return {
        .name = "copy",
        .list = EachSource(std::move(folder), std::move(ending)),
        .bake = [](Job& job, const std::string& source) { job.Write(source, job.Read(source)); },
        .code = {"bake/data"},
    };
}

Stage FontStage() {
    return {.name = "fonts",
            .list = EachSource("fonts", ".yaml"),
            .bake = CopyFonts,
            .code = {"bake/data", "bake/fonts", "engine/render/resources/Image"}};
}

}  // namespace bake
