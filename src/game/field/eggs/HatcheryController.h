#pragma once

#include <set>

#include "core/eggs/EggCare.h"
#include "game/Prelude.h"

namespace game {

class Combatant;
class PartyFieldController;
using core::Egg;

enum class EggState { None, WaitingForNest, Incubating, Ready };

/// The player's eggs. A fainted partner's hatches by itself; a captured monster's is hatched for a fee, at the
/// incubator or with a catalyst. Beside the incubator the team rests.
class HatcheryController final : public Component {
public:
    /// Before the party starts, so that a member that is an egg is never summoned.
    static constexpr int Order = -50;

    static HatcheryController* Instance() { return instance; }
    /// "1:05h" or "29:59"
    static std::string Format(base::Ticks span);
    static int FeeOf(const Egg& egg);

    /// After every change, and when a captured egg becomes ready.
    Event<> Changed;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    const core::Hatchery& Hatchery() const { return care->Hatchery(); }
    const std::vector<Egg>& Eggs() const { return Hatchery().Eggs(); }
    base::Ticks Now() const;
    EggState StateOf(std::string_view memberId) const;
    std::string TimeLeft(const Egg& egg) const { return Format(core::Hatchery::Remaining(egg, Now())); }
    bool CanAffordFee(const Egg& egg) const;
    bool IsHatchable(const Egg& egg) const;
    int ReadyCapturedCount() const;
    Egg BestEggForItems() const { return Hatchery().BestEggForItems(Now()); }
    bool CanUseCatalyst() const;

    /// False when the species is an egg already.
    bool LayCapturedEgg(const std::string& memberId, int level);
    /// The server decides, so `done` may be called after the scene has ended.
    void HatchAtIncubator(const std::string& memberId, std::function<void(bool hatched)> done);

    bool ApplyWarmth();
    bool ApplyWarmthTo(std::string_view memberId);
    bool ApplyCatalyst();
    void AddNest();

private:
    void Commit();
    void OnMemberFainted(const std::string& memberId);
    void NotifyReadyCaptured();
    void Return(const Egg& egg);
    void RestTeam();
    bool CompleteCapturedHatch(std::string memberId);
    bool Warm(const Egg& egg);

    static inline Ref<HatcheryController> instance;

    Ref<PartyFieldController> party;
    Ref<Combatant> tamer;

    /// The save holder's record, or a fresh one that nothing writes in a scene without a holder.
    core::SaveData* save = nullptr;
    core::SaveData fresh;
    std::optional<core::EggCare> care;
    std::set<std::string> readyNotified;
    double nextCheck = 0;
    Subscription memberFainted;
};

}  // namespace game
