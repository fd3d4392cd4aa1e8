/*
 * Draws baked models in chosen views and puts the pictures on one captioned sheet. DrawModelSheet
 * loads the models, settles the views and the cell size, and opens an offscreen window for the
 * renderer. Session then takes each model through each view: it shows and poses the model in its
 * Studio and collects a cell for each picture. What goes wrong inside is thrown as a Refusal and
 * comes back as a failed result.
 */
#include "bake/sheets/ModelSheet.h"

#include "bake/oven/Refusal.h"
#include "bake/sheets/Studio.h"
#include "bake/sprites/ContactSheet.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

namespace bake {
namespace {

using engine::AnimationClip;
using engine::Bounds;
using engine::Model;
using Models = std::vector<std::shared_ptr<Model>>;

constexpr int SmallCell = 260, LargeCell = 530;
// As many as the "turn" of one model fills: a portrait and the five angles of `Turn`.
constexpr std::size_t MostLargeCells = 6;
constexpr int ClipFrames = 6;
// EyeLevel is a camera pitch in degrees, not a height. FaceMargin is a share of the face's width.
constexpr float EyeLevel = 10.f, FaceMargin = .15f;

struct Angle {
    std::string_view name;
    float yaw, pitch;
};

constexpr std::array<Angle, 5> Turn{{
    {"front", 0.f, 0.f},
    {"its right side", 90.f, 0.f},
    {"behind", 150.f, 15.f},
    {"as in play", -35.f, 45.f},
    {"above", 0.f, 89.f},
}};

Models LoadModels(const std::vector<std::string>& prefixes) {
    Models models;
    for (const std::string& file : engine::ContentFiles::List("models")) {
        // "models/Trees/Oak.glb" becomes "Trees/Oak", the form that both the prefixes and
        // Assets::Load take.
        const std::string path = std::filesystem::path(file.substr(file.find('/') + 1)).replace_extension();
        if (std::ranges::none_of(prefixes, [&](const std::string& prefix) { return path.starts_with(prefix); }))
            continue;
        auto model = OrRefuse(engine::Assets::Load<Model>(path));
        // A model without parts, such as one that only supplies clips, has nothing to draw.
        if (!model->parts.empty()) models.push_back(std::move(model));
    }
    return models;
}

/// "Oak, 6.20 m, 840 > 410 > 160 triangles"
std::string Caption(const Model& model) {
    std::size_t levels = 0;
    // The full mesh is level 0, so a part with two lods has three levels. A part with fewer levels
    // than another goes on counting its last one: 600 > 300 > 100 beside a plain 240 gives 840 >
    // 540 > 340.
    for (const Model::Part& part : model.parts) levels = std::max(levels, part.mesh->lods.size() + 1);
    std::vector<std::size_t> counts(levels);
    for (std::size_t level = 0; level < levels; ++level) {
        for (const Model::Part& part : model.parts)
            counts[level] += part.mesh->IndicesAt(static_cast<int>(std::min(level, part.mesh->lods.size()))).size() / 3;
    }
    // The height is measured from the model's origin, not from its lowest point.
    return fmt::format("{}, {:.2f} m, {}", model.Name(), model.RestBounds().max.y, fmt::join(counts, " > "));
}

class Session {
public:
    // The settings are kept by reference, so they have to outlive the session.
    Session(const ModelSheetSettings& settings, int cellSize) : settings(settings), studio(cellSize) {}

    void Photograph(const std::shared_ptr<Model>& model, const std::string& view) {
        const auto clips =
            settings.sharedClips.empty() ? model : OrRefuse(engine::Assets::Load<Model>(settings.sharedClips));
        // Builds the figure anew for each view, so no pose or expression is carried over from the
        // last one.
        studio.Show(model);
        studio.Pose(*clips, clips->FindClip("Idle"), 0.f);
        // Measured once, in the pose that is drawn. The camera's distance follows from these
        // bounds alone, so the model keeps its scale through a whole turn.
        const Bounds whole = studio.PosedBounds();
        if (view == "portrait" || view == "turn") Take(Caption(*model), {settings.yaw, EyeLevel, whole});
        if (view == "turn") {
            for (const auto& [name, yaw, pitch] : Turn) Take(std::string(name), {yaw, pitch, whole});
        }
        if (view == "silhouette") Take(std::string(model->Name()), {settings.yaw, EyeLevel, whole, true});
        if (view == "faces") TakeFaces(*model);
        // A view that is no built-in name is taken as a clip's name. If no clip has it, the view
        // adds no cells, and DrawModelSheet fails if the sheet stays empty.
        for (const AnimationClip& clip : clips->clips) {
            if (view == "clips" || view == clip.name) TakeFrames(*clips, clip);
        }
    }

    std::vector<SheetCell> cells;

private:
    void Take(std::string caption, const Studio::Shot& shot) {
        cells.push_back({studio.Take(shot), std::move(caption)});
    }

    void TakeFaces(const Model& model) {
        for (const Model::Part& part : model.parts) {
            const std::string& name = model.nodes[part.node].name;
            if (!name.starts_with("Face")) continue;
            const Bounds face = studio.PosedBounds(name);
            // Faces are seen from nearer the front than the rest: a yaw of 35 becomes about 11.7.
            // A face .2 m wide gets .03 m more on every side.
            const Studio::Shot shot{settings.yaw / 3.f,
                                    0.f,
                                    {face.min - face.Size().x * FaceMargin, face.max + face.Size().x * FaceMargin}};
            Take(std::string(model.Name()), shot);
            for (const engine::BlendShape& shape : part.mesh->blendShapes) {
                // Express sets the other shapes back to zero, so each picture shows one shape
                // alone.
                studio.Express(shape.name);
                Take(shape.name, shot);
            }
        }
    }

    void TakeFrames(const Model& source, const AnimationClip& clip) {
        // The middle of each sixth of the clip, from .08 to .92. The two ends, which look alike in
        // a loop, are left out.
        const auto shareOf = [](int frame) { return (frame + .5f) / ClipFrames; };
        Bounds reach;
        // Goes through the frames once just to measure them. With one box around all the poses the
        // camera stands still, and movement shows from cell to cell.
        for (int frame = 0; frame < ClipFrames; ++frame) {
            studio.Pose(source, &clip, shareOf(frame) * clip.seconds);
            reach.Include(studio.PosedBounds());
        }
        // A stride of 1.5 m in a clip of 1 s gives ", 1.50 m/s", which only the first frame's
        // caption carries. A clip without a stride has no pace.
        const std::string pace = clip.stride > 0.f ? fmt::format(", {:.2f} m/s", clip.stride / clip.seconds) : "";
        for (int frame = 0; frame < ClipFrames; ++frame) {
            studio.Pose(source, &clip, shareOf(frame) * clip.seconds);
            Take(fmt::format("{} {:.2f}{}", clip.name, shareOf(frame), frame == 0 ? pace : ""),
                 {settings.yaw, EyeLevel, reach});
        }
    }

    const ModelSheetSettings& settings;
    Studio studio;
};

}  // namespace

std::vector<std::string> ModelSheetSettings::Sources() const {
    std::vector<std::string> sources{"materials/", "shaders/", "sprites/"};
    for (const std::string& prefix : prefixes) sources.push_back("models/" + prefix);
    if (!sharedClips.empty()) sources.push_back("models/" + sharedClips);
    return sources;
}

base::Result<Picture> DrawModelSheet(const ModelSheetSettings& settings) try {
    const Models models = LoadModels(settings.prefixes);
    std::vector<std::string> views = settings.views;
    // With no model at all this picks "portrait", and the empty sheet is reported below.
    if (views.empty()) views = {models.size() == 1 ? "turn" : "portrait"};
    // Six portraits still get large cells and seven get small ones. For other views only a single
    // model does, and "clips" never, since it can run to any number of rows.
    const bool few =
        views.size() == 1 && views[0] != "clips" && models.size() <= (views[0] == "portrait" ? MostLargeCells : 1);
    const int cellSize = settings.cellSize > 0 ? settings.cellSize : few ? LargeCell : SmallCell;

    // The order matters: locals are destroyed in reverse, so the session with its entities goes
    // before the world, and the world before the graphics and the window.
    const auto window = OrRefuse(engine::Window::Open({.offscreen = true}));
    const auto graphics = OrRefuse(engine::Graphics::Create());
    const engine::World world;
    Session session(settings, cellSize);
    for (const auto& model : models) {
        for (const std::string& view : views) session.Photograph(model, view);
    }
    if (session.cells.empty())
        return base::Fail("No model's path begins like that, or it has nothing of that name to show");
    return DrawContactSheet(session.cells, cellSize, cellSize);
} catch (const Refusal& refusal) {
    return base::Fail("{}", refusal.what());
}

}  // namespace bake
