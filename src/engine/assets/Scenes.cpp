#include "engine/assets/Scenes.h"

#include "engine/assets/AssetUses.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using AssetList = std::vector<std::shared_ptr<Asset>>;

base::Result<AssetList> LoadAssetsOf(const std::string& scene, std::atomic<float>& loadedShare) {
    const auto uses = Assets::Load<AssetUses>("scenes/" + scene);
    if (!uses) return base::Fail(uses);

    AssetList loaded;
    for (const AssetUses::Use& use : (*uses)->assets) {
        const AssetType* type = Assets::TypeNamed(use.type);
        if (!type) return base::Fail("{}: this version of the game cannot read a {}", use.file, use.type);
        const auto asset = Assets::Load(*type, use.path);
        if (!asset) return base::Fail(asset);
        loaded.push_back(*asset);
        loadedShare = static_cast<float>(loaded.size()) / static_cast<float>((*uses)->assets.size());
    }
    return loaded;
}

base::Task<AssetList> LoadOnceDelivered(std::string scene, base::Task<ContentMounts> mounts,
                                        std::shared_ptr<std::atomic<float>> loadedShare) {
    if (mounts.Valid() && !co_await mounts) co_return base::Fail(mounts.Outcome());
    co_return co_await base::InBackground([scene, loadedShare] { return LoadAssetsOf(scene, *loadedShare); });
}

}  // namespace

float SceneLoad::Progress() const {
    if (active) return 1.f;
    if (Ready()) return ReadyProgress;
    const float share = delivery.progress ? (delivery.progress() + *loadedShare) / 2 : loadedShare->load();
    return std::min(share * ReadyProgress, ReadyProgress - .01f);
}

Scenes::Scenes() : loading(World::Current().At(FramePhase::Loading).Subscribe([this] { ActivateReadyLoads(); })) {}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, SceneDelivery delivery) {
    const auto load = loads.emplace_back(std::make_shared<SceneLoad>());
    load->name = name;
    load->delivery = std::move(delivery);
    load->assets = LoadOnceDelivered(name, load->delivery.mounts, load->loadedShare);
    return load;
}

base::Result<> Scenes::LoadNow(const std::string& name) {
    const auto scene = Assets::Load<SceneFile>(name);
    if (!scene) return base::Fail(scene);

    World::Current().ClearScene();
    activeName = name;
    ++activeId;
    TreeBuilder builder;
    builder.Build(**scene);
    if (const auto wired = builder.Wire(); !wired) Log::Error("[Tirvast] {}", wired.error().message);
    Entity::Release(builder.Roots());
    Loaded.Raise(name);
    return {};
}

void Scenes::ActivateReadyLoads() {
    // The last scene's entities were destroyed at the end of the frame before, while the new scene's list still
    // holds what it may take later.
    if (std::exchange(sceneReplaced, false)) Assets::ReleaseUnused();
    std::erase_if(loads, [](const auto& load) {
        const bool abandoned = load.use_count() == 1 && !load->allowActivation;
        return load->active || load->Failure() || abandoned;
    });
    const auto ready =
        std::ranges::find_if(loads, [](const auto& load) { return load->Ready() && load->allowActivation; });
    if (ready == loads.end()) return;

    const std::shared_ptr<SceneLoad> load = *ready;
    load->active = sceneReplaced = LoadNow(load->name).has_value();
    const base::Task<ContentMounts> delivered = std::exchange(load->delivery, {}).mounts;
    activeMounts = delivered.Valid() ? *delivered.Outcome() : ContentMounts();
}

}  // namespace engine
