#pragma once

#include "engine/assets/Record.h"
#include "engine/models/Model.h"
#include "game/Prelude.h"

namespace game {

/// Which pieces of gear show on the tamer, and as what.
class OutfitCatalog final : public engine::Record<OutfitCatalog> {
public:
    struct Entry {
        std::string itemId, gender = "any";
        /// Its bones are named as the costumes' are.
        std::shared_ptr<engine::Model> piece;
        /// In place of the piece's own.
        std::shared_ptr<engine::Material> material;

        void Describe(Fields& fields);
    };

    std::vector<Entry> entries;

    void Describe(Fields& fields) { fields.Required("entries", entries); }

    const Entry* Find(std::string_view itemId, std::string_view gender) const;
};

}  // namespace game
