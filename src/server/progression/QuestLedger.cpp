/*
 * Decides which quests a record holds and how far each has come. Refresh walks the catalog, adds
 * the entries that are due and overwrites the progress that can be read from the record itself,
 * while Count moves progress one deed at a time. Accept adds an entry and MarkClaimed closes one,
 * each after its conditions hold. All of them work on the save passed in, where a missing entry
 * means a quest not yet given.
 */
#include "server/progression/QuestLedger.h"

#include "base/Lists.h"
#include "core/quests/BossRewards.h"

namespace server {
namespace {

using core::QuestDef;
using core::QuestKind;
using core::QuestProgress;
using core::QuestStats;

struct Counter {
    std::string_view objective;
    int QuestStats::* stat;
};

constexpr Counter Counters[] = {
    {"kill", &QuestStats::kills}, {"capture", &QuestStats::captures}, {"hatch", &QuestStats::hatches},
    {"buy", &QuestStats::buys},   {"sell", &QuestStats::sells},       {"use", &QuestStats::uses},
};

}  // namespace

void QuestLedger::Refresh(int today) {
    const bool newDay = std::exchange(save.questDay, today) != today;
    bool storyOpen = true;
    for (const QuestDef& quest : core::QuestCatalog::All()) {
        QuestProgress* entry = Entry(quest.id);
        const bool due = quest.kind == QuestKind::Story ? storyOpen : quest.kind != QuestKind::Npc;
        // Adding may reallocate the list, so the entry is looked up afresh for each quest and no
        // pointer is kept for the next turn.
        if (!entry && due) entry = &save.quests.emplace_back(QuestProgress{.id = quest.id});
        if (!entry) continue;

        // The first story quest not yet claimed holds back the rest: with one claimed and two just
        // opened, three gets no entry. The catalog must therefore list the story in order.
        if (quest.kind == QuestKind::Story) storyOpen &= entry->claimed;
        if (quest.kind == QuestKind::Daily && newDay) *entry = {.id = quest.id};
        // Replaces whatever Count added: 14 kills against a target of 10 give 10.
        if (const auto measure = LifetimeMeasure(quest)) entry->progress = std::min(*measure, quest.target);
    }
}

void QuestLedger::Count(std::string_view objective, std::string_view param) {
    if (const Counter* counter = base::Find(Counters, objective, &Counter::objective)) {
        save.stats.*counter->stat = base::SaturatingAdd(save.stats.*counter->stat, 1);
    }
    for (const QuestDef& quest : core::QuestCatalog::All()) {
        // Both must be equal, so a deed with a param does not move a quest without one.
        if (quest.obj != objective || quest.param != param) continue;
        if (QuestProgress* entry = Entry(quest.id); entry && entry->progress < quest.target) ++entry->progress;
    }
}

base::Result<> QuestLedger::Accept(const QuestDef& quest) {
    if (quest.kind != QuestKind::Npc) return base::Fail("no one hands this quest out");
    if (Entry(quest.id)) return base::Fail("already accepted");
    if (!quest.prereq.empty() && !IsClaimed(quest.prereq)) return base::Fail("{} comes first", quest.prereq);
    save.quests.push_back({.id = quest.id});
    return {};
}

base::Result<> QuestLedger::MarkClaimed(const QuestDef& quest) {
    QuestProgress* entry = Entry(quest.id);
    if (!entry || entry->progress < quest.target) return base::Fail("not complete");
    // Completeness is checked first, so a claim made too early leaves the entry unmarked.
    if (std::exchange(entry->claimed, true)) return base::Fail("already claimed");
    return {};
}

QuestProgress* QuestLedger::Entry(std::string_view id) {
    return base::Find(save.quests, id, &QuestProgress::id);
}

bool QuestLedger::IsClaimed(std::string_view id) {
    const QuestProgress* entry = Entry(id);
    return entry && entry->claimed;
}

std::optional<int> QuestLedger::LifetimeMeasure(const QuestDef& quest) const {
    if (quest.kind == QuestKind::Daily || quest.kind == QuestKind::Npc) return std::nullopt;
    if (const Counter* counter = base::Find(Counters, quest.obj, &Counter::objective)) return save.stats.*counter->stat;
    if (quest.obj == "level") return save.tamer.level;
    if (quest.obj == "partners") return static_cast<int>(save.ownedMembers.size());
    if (quest.obj == "boss") return core::BossRewards::Lookup(save, core::BossRewards::SpermCell).wins;
    // With no measure here, progress comes from Count alone.
    return std::nullopt;
}

}  // namespace server
