#pragma once

#include "game/Prelude.h"

namespace game {

/// Where a travel puts the tamer, facing the way it faces. A tamer who is knocked out wakes at the nearest.
class ArrivalPoint final : public Component {
public:
    ArrivalPoint() = default;
    explicit ArrivalPoint(std::string id) : id(std::move(id)) {}

    /// Hidden ones too.
    static ArrivalPoint* Named(std::string_view id);

    void Describe(Fields& fields) override;

    std::string id;
    /// Posted on arrival, untranslated.
    std::string title;
};

}  // namespace game
