#pragma once

#include <string>
#include <vector>

#include "base/Record.h"
#include "core/combat/Element.h"
#include "core/growth/FormStage.h"

namespace core {

/// How a body fights at level 1.
struct FighterStats {
    int maxHp = 100;
    int attack = 20;
    int defense = 10;
    float attackPower = 1;
    float attackInterval = 1;
    float attackRange = 1.5f;
    float chaseSpeed = 7;

    RECORD_FIELDS(maxHp, attack, defense, attackPower, attackInterval, attackRange, chaseSpeed)
};

struct MonsterSkill {
    std::string name = "Skill";  // Also the key of its show.
    float power = 2;
    float radius = 2;
    float cooldownSeconds = 6;
    FormStage requiresForm = FormStage::Sprout;
    bool dashToTarget = false;
    int spCost = 10;

    RECORD_FIELDS(name, power, radius, cooldownSeconds, requiresForm, dashToTarget, spCost)
};

/// A species as the player's partner.
struct PartnerSpecies {
    std::string id;
    std::string displayName;
    Element element = Element::None;
    std::string sproutName;
    std::string bloomName;
    FormStage releasedStage = FormStage::Bloom;
    FighterStats stats;
    std::vector<MonsterSkill> skills;

    RECORD_FIELDS(id, displayName, element, sproutName, bloomName, releasedStage, stats, skills)
};

enum class Gait { Sway, Hop, Float, Stomp };

/// A species as it is met in the wild. It can be captured when a partner species has the same id.
struct WildSpecies {
    std::string id;
    std::string displayName;
    Element element = Element::None;
    FighterStats stats;
    float aggroRadius = 5;
    float wanderSpeed = 2.4f;
    Gait gait = Gait::Sway;
    float hoverHeight = 0;

    RECORD_FIELDS(id, displayName, element, stats, aggroRadius, wanderSpeed, gait, hoverHeight)
};

}  // namespace core
