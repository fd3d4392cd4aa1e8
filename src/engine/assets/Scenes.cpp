#include "engine/assets/Scenes.h"

#include "engine/assets/AssetUses.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using AssetList = std::vector<std::shared_ptr<Asset>>;

/// A scene's assets as far as they are loaded.
struct AssetsLoading {
    std::string scene;
    std::shared_ptr<std::atomic<float>> loadedShare;
    std::shared_ptr<const AssetUses> uses;
    AssetList loaded;
};

/// Loads on from where the last step stopped, until all are loaded or the frame's slice of offloaded work is spent, so
/// that in the browser a large scene loads over many frames; true once all are loaded.
base::Result<bool> LoadStep(AssetsLoading& loading) {
    if (!loading.uses) {
        const auto uses = Assets::Load<AssetUses>("scenes/" + loading.scene);
        if (!uses) return base::Fail(uses);
        loading.uses = *uses;
    }
    const std::vector<AssetUses::Use>& assets = loading.uses->assets;
    while (loading.loaded.size() < assets.size()) {
        if (base::MainThread::SliceSpent()) return false;
        const AssetUses::Use& use = assets[loading.loaded.size()];
        const AssetType* type = Assets::TypeNamed(use.type);
        if (!type) return base::Fail("{}: this version of the game cannot read a {}", use.file, use.type);
        const auto asset = Assets::Load(*type, use.path);
        if (!asset) return base::Fail(asset);
        loading.loaded.push_back(*asset);
        *loading.loadedShare = static_cast<float>(loading.loaded.size()) / static_cast<float>(assets.size());
    }
    return true;
}

base::Task<AssetList> LoadOnceDelivered(std::string scene, base::Task<ContentMounts> mounts,
                                        std::shared_ptr<std::atomic<float>> loadedShare) {
    if (mounts.Valid() && !co_await mounts) co_return base::Fail(mounts.Outcome());
    const auto loading = std::make_shared<AssetsLoading>(std::move(scene), std::move(loadedShare));
    while (true) {
        const base::Result<bool> done = co_await base::InBackground([loading] { return LoadStep(*loading); });
        if (!done) co_return base::Fail(done);
        if (*done) co_return std::move(loading->loaded);
    }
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
    // holds what it may take later. What only the last one used goes back to the system.
    if (std::exchange(sceneReplaced, false)) {
        Assets::ReleaseUnused();
        MemoryUse::GiveBack();
    }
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
