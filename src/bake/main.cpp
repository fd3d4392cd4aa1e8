#include <CLI/CLI.hpp>

#include "bake/Waves.h"
#include "bake/oven/Oven.h"
#include "bake/pack/Pack.h"
#include "bake/sprites/SpriteSheet.h"
#include "base/Files.h"

namespace {

std::filesystem::path DefaultCache() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) return std::filesystem::path(cache) / "tirvast/bake";
    if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".cache/tirvast/bake";
    return base::ContentFolder() / "cache";
}

int Report(const base::Error& error) {
    fmt::print(stderr, "{}\n", error.message);
    return EXIT_FAILURE;
}

int Save(const base::Result<bake::Picture>& picture, const std::filesystem::path& file) {
    if (!picture) return Report(picture.error());
    const auto written = base::WriteFileAtomically(file, bake::EncodePng(*picture));
    return written ? EXIT_SUCCESS : Report(written.error());
}

}  // namespace

int main(int argc, char** argv) {
    bake::OvenSettings settings{
        .sources = "content", .baked = base::ContentFolder() / "baked", .cache = DefaultCache()};

    CLI::App app("Turns Tirvast's content sources into what the game loads.");
    app.option_defaults()->always_capture_default();
    app.add_option("--sources", settings.sources, "The content folder");
    app.add_option("--baked", settings.baked, "Where the baked files go; those that go elsewhere are not packed");
    app.add_option("--cache", settings.cache, "Where earlier results are kept");
    app.add_option("--base", settings.bases, "Another baked folder, whose assets the sources may name");
    app.add_option("--only", settings.only, "Bake only the sources whose path holds this");

    std::filesystem::path picture;
    std::vector<std::string> prefixes;
    int cellSize = 128;
    CLI::App& sprites = *app.add_subcommand("sprites", "After baking, draws a sheet of sprites");
    sprites.add_option("picture", picture, "The PNG to write")->required();
    sprites.add_option("prefixes", prefixes, "How the sprites' paths begin")->required();
    sprites.add_option("--cell", cellSize, "The size of each in pixels")->check(CLI::Range(16, 1600));
    CLI11_PARSE(app, argc, argv);

    const auto report = bake::Bake(bake::Waves(), settings);
    if (!report) return Report(report.error());
    if (app.count("--baked") == 0) {
        const auto packed = bake::Pack(settings.sources, settings.baked, base::ContentFolder());
        if (!packed) return Report(packed.error());
    }
    fmt::print("Baked {}, reused {}\n", report->baked, report->reused);
    if (sprites) return Save(bake::DrawSpriteSheet(prefixes, cellSize), picture);
    return EXIT_SUCCESS;
}
