/*
 * Runs the waves of stages over the sources and keeps the baked folder equal to their outputs.
 * Each wave becomes a list of orders, which are filled from the cache or by baking, and their
 * files are published under one name each. A wave ends before the next begins, because later
 * stages read what earlier ones baked, and a wave with faults stops the run. After a full bake,
 * files that no job made are deleted and the waves are run again.
 */
#include "bake/oven/Oven.h"

#include <atomic>
#include <set>
#include <thread>

#include "bake/oven/CodeHashes.h"
#include "bake/oven/JobCache.h"
#include "base/Files.h"
#include "base/Sha256.h"
#include "engine/assets/ContentFiles.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// One job to be done. `stage` points into the caller's waves, which must stay in place until the
// wave has run.
struct Order {
    const Stage* stage;
    std::string name;
    std::string key;
};

// Hashes the code that a stage names by the beginnings of its paths, so "bake/music" covers
// "bake/music/Recording.cpp". `notCode` takes files out again, but the YAML reader counts for
// every stage.
std::string CodeHashOf(const Stage& stage) {
    std::string hashes;
    for (const auto& [file, hash] : codeHashes) {
        const auto holdsFile = [&](std::string_view code) { return file.starts_with(code); };
        const bool shapes =
            std::ranges::any_of(stage.code, holdsFile) && !std::ranges::any_of(stage.notCode, holdsFile);
        if (holdsFile("bake/oven/Yaml") || shapes) hashes += hash;
    }
    return base::Sha256(hashes);
}

class Oven {
public:
    explicit Oven(const OvenSettings& settings) : settings(settings), pantry(settings.sources), cache(settings.cache) {}

    base::Result<OvenReport> Run(std::span<const Wave> waves) {
        for (const Wave& wave : waves) {
            engine::Assets::ReleaseUnused();
            RunWave(wave);
            if (!faults.empty()) return base::Fail("{}", fmt::join(faults, "\n"));
        }
        // What was baked from a source that is gone may have satisfied a check, so the checks are made again.
        if (settings.only.empty() && DeleteLeftovers()) {
            // Otherwise the second run would find each file already claimed and refuse it as made
            // twice.
            bakerOf.clear();
            return Run(waves);
        }
        cache.Prune();
        return report;
    }

private:
    void RunWave(const Wave& wave) {
        std::vector<Order> parallel, sequential;
        for (const Stage& stage : wave) {
            const std::string code = CodeHashOf(stage);
            for (const std::string& name : stage.list(pantry)) {
                if (!Wanted(name)) continue;
                // Any change to the stage's code gives another key, so older results are no longer
                // found, whatever their inputs.
                const std::string key = base::Sha256(fmt::format("{} {} {}", stage.name, name, code));
                (stage.needsWorld ? sequential : parallel).push_back({&stage, name, key});
            }
        }
        std::atomic<std::size_t> next = 0;
        // Declared after `parallel` and `next`, so at the end of the function the threads are
        // joined before what they use is destroyed. That join is also what ends the wave.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                // The atomic increment gives each index to one worker alone; a worker stops at the
                // first index past the end.
                for (std::size_t i = next++; i < parallel.size(); i = next++) Fill(parallel[i]);
            });
        }
        // Jobs that need the world run one after another on the calling thread, while the workers
        // go on with the rest.
        for (const Order& order : sequential) Fill(order);
    }

    bool Wanted(const std::string& name) const {
        return settings.only.empty() ||
               std::ranges::any_of(settings.only, [&](const std::string& part) { return name.contains(part); });
    }

    // Called from several threads at once, so shared results are changed only under the mutex. A
    // refusal is collected, not passed on, which lets the rest of the wave report its faults too.
    void Fill(const Order& order) try {
        std::optional<Outputs> outputs = cache.Find(order.key, pantry);
        const bool reused = outputs.has_value();
        if (!reused) {
            Job job(pantry);
            order.stage->bake(job, order.name);
            // Reached only when the bake did not throw, so refused jobs are never cached and are
            // tried again next time.
            cache.Store(order.key, job);
            outputs = std::move(job.outputs);
        }
        for (const auto& [file, bytes] : *outputs) Publish(order, file, bytes);
        const std::scoped_lock lock(mutex);
        ++(reused ? report.reused : report.baked);
    } catch (const Refusal& refusal) {
        const std::scoped_lock lock(mutex);
        faults.insert(refusal.what());
    }

    void Publish(const Order& order, const std::string& file, const std::string& bytes) {
        {
            const std::scoped_lock lock(mutex);
            // `emplace` leaves an earlier entry alone, so `first` then names the job that claimed
            // the file before.
            const auto [first, isNew] = bakerOf.emplace(file, order.name);
            if (!isNew) throw Refusal(fmt::format("{} and {} both make {}", first->second, order.name, file));
        }
        const auto present = base::ReadFile(settings.baked / file);
        // An unchanged file is not rewritten and keeps its modification time.
        if (!present || *present != bytes) OrRefuse(base::WriteFileAtomically(settings.baked / file, bytes));
    }

    // Needs a complete bake behind it: after one narrowed by `only`, the files of the jobs passed
    // over would be missing from `bakerOf` and be deleted.
    bool DeleteLeftovers() const {
        // Collected first, so that nothing is deleted while the folder is being walked.
        std::vector<fs::path> leftovers;
        for (const auto& entry : fs::recursive_directory_iterator(settings.baked)) {
            const bool wanted = bakerOf.contains(entry.path().lexically_relative(settings.baked));
            if (entry.is_regular_file() && !wanted) leftovers.push_back(entry.path());
        }
        for (const fs::path& leftover : leftovers) fs::remove(leftover);
        return !leftovers.empty();
    }

    const OvenSettings& settings;
    Pantry pantry;
    JobCache cache;
    // Guards `bakerOf`, `faults` and `report` while a wave runs.
    std::mutex mutex;
    std::map<std::string, std::string> bakerOf;
    // A set, so a fault met by several jobs is listed once, and the order doesn't depend on the
    // threads.
    std::set<std::string> faults;
    OvenReport report;
};

/// The oven deletes whatever it did not bake, so it works only in a folder that is empty or that it has used before.
base::Result<> Claim(const fs::path& baked) {
    // Lies beside the folder, as "out/baked.oven" does for "out/baked"; inside it would be deleted
    // as a leftover.
    const fs::path mark = baked.string() + ".oven";
    fs::create_directories(baked);
    if (fs::exists(mark)) return {};
    if (!fs::is_empty(baked)) return base::Fail("{} holds files that were not baked", baked.string());
    return base::WriteFileAtomically(mark, "");
}

}  // namespace

base::Result<OvenReport> Bake(std::span<const Wave> waves, const OvenSettings& settings) try {
    if (!fs::is_directory(settings.sources)) return base::Fail("{} is not a folder", settings.sources.string());
    OrRefuse(Claim(settings.baked));
    // Starts from no mounts, so that only the given bases and the baked folder can supply assets.
    engine::ContentFiles::UnmountAll();
    for (const fs::path& base : settings.bases) OrRefuse(engine::ContentFiles::Mount(base));
    OrRefuse(engine::ContentFiles::Mount(settings.baked));
    return Oven(settings).Run(waves);
} catch (const std::runtime_error& error) {
    return base::Fail("{}", error.what());
}

}  // namespace bake
