/*
 * Parses the command line, bakes the content sources, packs the result where that applies, and
 * draws at most one sheet as a PNG. The helper functions bind each subcommand's options to
 * variables that live in `main`; CLI11 fills them during the parse, and only then are they read. A
 * drawing comes after the bake, and the first error is printed and ends the run with a failure
 * code.
 */
#include <CLI/CLI.hpp>

#include "bake/Waves.h"
#include "bake/oven/Oven.h"
#include "bake/pack/Pack.h"
#include "bake/sheets/ModelSheet.h"
#include "bake/sprites/SpriteSheet.h"
#include "bake/view/EffectSheet.h"
#include "bake/view/SceneViews.h"
#include "base/Files.h"

namespace {

// The first variable that is set wins: XDG_CACHE_HOME, then HOME, and with neither a folder within
// the content folder. This runs before the parse, so `--cache` can still replace the answer.
std::filesystem::path DefaultCache() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) return std::filesystem::path(cache) / "tirvast/bake";
    if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".cache/tirvast/bake";
    return base::ContentFolder() / "cache";
}

// Hands back the failure code, so that a caller can print the error and leave in one statement.
int Report(const base::Error& error) {
    fmt::print(stderr, "{}\n", error.message);
    return EXIT_FAILURE;
}

// An error from the drawing is passed on before the file is touched.
int Save(const base::Result<bake::Picture>& picture, const std::filesystem::path& file) {
    if (!picture) return Report(picture.error());
    const auto written = base::WriteFileAtomically(file, bake::EncodePng(*picture));
    return written ? EXIT_SUCCESS : Report(written.error());
}

CLI::App& AddView(CLI::App& app, std::filesystem::path& picture, bake::ViewRequest& request) {
    CLI::App& view = *app.add_subcommand("view", "After baking, draws a sheet of views of a scene");
    // `add` holds a reference to the list and is stored in the option, so the request must outlive
    // the parse. Triggering on each parse gives every use of the option its own call: `--at 1,2
    // --at 3,4,90` appends two places, of two and of three numbers, instead of one run of five.
    const auto addPlaces = [&](const char* name, auto& places, int least, int most, const char* help) {
        const auto add = [&places](const std::vector<float>& place) { places.push_back(place); };
        view.add_option_function<std::vector<float>>(name, add, help)
            ->delimiter(',')
            ->expected(least, most)
            ->trigger_on_parse();
    };
    view.add_option("picture", picture, "The PNG to write")->required();
    view.add_option("scene", request.scene, "The scene's name")->required();
    addPlaces("--at", request.spots, 2, 4, "As the player sees X,Z[,YAW[,DISTANCE]]");
    addPlaces("--eye", request.looks, 6, 6, "From X,Y,Z towards X,Y,Z");
    addPlaces("--map", request.maps, 3, 3, "From above X,Z,SIZE, with what can be walked paler");
    view.add_option("--set", request.changes, "Entity.Component.field=value, before the scene starts");
    view.add_option("--seconds", request.seconds, "How long the world runs before each picture");
    view.add_option("--cell", request.width, "The width of each in pixels")->check(CLI::Range(160, 1280));
    return view;
}

CLI::App& AddSheet(CLI::App& app, std::filesystem::path& picture, bake::ModelSheetSettings& models) {
    CLI::App& sheet = *app.add_subcommand("sheet", "Bakes some models, and nothing else, and draws a sheet of them");
    sheet.add_option("picture", picture, "The PNG to write")->required();
    sheet.add_option("prefixes", models.prefixes, "How the models' paths begin")->required();
    sheet.add_option("--show", models.views, "portrait, turn, faces, silhouette, clips or a clip's name")
        ->delimiter(',');
    sheet.add_option("--clips-from", models.sharedClips, "A model that supplies the clips");
    sheet.add_option("--yaw", models.yaw, "Degrees round from the front");
    sheet.add_option("--cell", models.cellSize, "The size of each picture in pixels")->check(CLI::Range(16, 1600));
    return sheet;
}

CLI::App& AddEffects(CLI::App& app, std::filesystem::path& picture, bake::EffectSheetRequest& request) {
    CLI::App& effects = *app.add_subcommand("effects", "After baking, draws a sheet of effects as they unfold");
    effects.add_option("picture", picture, "The PNG to write")->required();
    effects.add_option("shows", request.shows, "Keys, skills, campfire or boss:NAME; all when there are none");
    // Without extra arguments `--at` takes a single word, split at its commas. In `--at .1,.5
    // campfire` the last word is then left for the positional `shows`.
    effects.add_option("--at", request.moments, "Seconds after the start")->delimiter(',')->allow_extra_args(false);
    effects.add_flag("--night", request.night, "By moonlight");
    effects.add_option("--cell", request.cellSize, "The size of each picture in pixels")->check(CLI::Range(64, 1600));
    return effects;
}

}  // namespace

int main(int argc, char** argv) {
    bake::OvenSettings settings{
        .sources = "content", .baked = base::ContentFolder() / "baked", .cache = DefaultCache()};

    CLI::App app("Turns Tirvast's content sources into what the game loads.");
    // Has to come before the options, which take these defaults as they are added; subcommands
    // inherit them. The help then shows the value that each variable held at that moment.
    app.option_defaults()->always_capture_default();
    app.add_option("--sources", settings.sources, "The content folder");
    app.add_option("--baked", settings.baked, "Where the baked files go; those that go elsewhere are not packed");
    app.add_option("--cache", settings.cache, "Where earlier results are kept");
    app.add_option("--base", settings.bases, "Another baked folder, whose assets the sources may name");
    app.add_option("--only", settings.only, "Bake only the sources whose path holds this");

    // Shared by the four subcommands, as a run saves a single picture.
    std::filesystem::path picture;
    std::vector<std::string> prefixes;
    int cellSize = 128;
    CLI::App& sprites = *app.add_subcommand("sprites", "After baking, draws a sheet of sprites");
    sprites.add_option("picture", picture, "The PNG to write")->required();
    sprites.add_option("prefixes", prefixes, "How the sprites' paths begin")->required();
    sprites.add_option("--cell", cellSize, "The size of each in pixels")->check(CLI::Range(16, 1600));
    bake::ViewRequest views;
    const CLI::App& view = AddView(app, picture, views);
    bake::ModelSheetSettings models;
    const CLI::App& sheet = AddSheet(app, picture, models);
    bake::EffectSheetRequest shows;
    const CLI::App& effects = AddEffects(app, picture, shows);
    // On bad input or a call for help this returns from `main`, before anything is baked.
    CLI11_PARSE(app, argc, argv);
    // An App counts as true once it was parsed. The sheet's sources replace whatever `--only`
    // gave, so this must precede the bake.
    if (sheet) settings.only = models.Sources();

    const auto report = bake::Bake(bake::Waves(), settings);
    if (!report) return Report(report.error());
    // The test counts uses of the option, so naming even the default folder prevents packing. A
    // model sheet prevents it too, as it bakes only its own sources; `--only` by itself does not.
    if (app.count("--baked") == 0 && !sheet) {
        const auto packed = bake::Pack(settings.sources, settings.baked, base::ContentFolder());
        if (!packed) return Report(packed.error());
    }
    fmt::print("Baked {}, reused {}\n", report->baked, report->reused);
    // These are tested in a fixed order and each returns, so one sheet is drawn even if several
    // subcommands were parsed.
    if (sheet) return Save(bake::DrawModelSheet(models), picture);
    if (sprites) return Save(bake::DrawSpriteSheet(prefixes, cellSize), picture);
    if (effects) return Save(bake::DrawEffectSheet(shows), picture);
    if (view) return Save(bake::DrawSceneViews(views), picture);
    return EXIT_SUCCESS;
}
