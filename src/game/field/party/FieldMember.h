#pragma once

#include "core/tables/Species.h"
#include "game/Prelude.h"

namespace game {

/// Marks a partner's body, and gives it the numbers of its species.
class FieldMember final : public Component {
public:
    /// Before anything reads or scales those numbers.
    static constexpr int Order = -200;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    const core::PartnerSpecies& Species() const;
    /// What a swap shrinks and grows.
    Entity& Visual() const { return *Owner().Child("Visual"); }

    std::string id;
};

}  // namespace game
