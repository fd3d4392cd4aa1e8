/*
 * Marks a place to arrive at by id, and finds it by a search through the scene that gives null
 * when nothing matches.
 */
#include "game/world/travel/ArrivalPoint.h"

namespace game {

TIRVAST_COMPONENT(ArrivalPoint);

ArrivalPoint* ArrivalPoint::Named(std::string_view id) {
    for (ArrivalPoint* point : World::Current().FindAll<ArrivalPoint>(Search::All)) {
        // If ids repeat, the first one found wins.
        if (point->id == id) return point;
    }
    return nullptr;
}

void ArrivalPoint::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Optional("title", title);
}

}  // namespace game
