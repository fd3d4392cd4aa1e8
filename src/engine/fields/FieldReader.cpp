/*
 * Gathers complaints as they come up and joins them into one failure in `Outcome`, so that a
 * single load reports all its faults.
 */
#include "engine/fields/FieldReader.h"

namespace engine {

void FieldReader::Complain(const SourcePlace& place, std::string_view reason) {
    // Inside `lens` and then `fieldOfView`, the reason becomes "lens.fieldOfView: expected a
    // number".
    complaints.push_back(
        place.Blame(trail.empty() ? std::string(reason) : fmt::format("{}: {}", fmt::join(trail, "."), reason)));
}

base::Result<> FieldReader::Outcome() const {
    if (complaints.empty()) return {};
    return base::Fail("{}", fmt::join(complaints, "\n"));
}

Entity* FieldReader::Resolve(const std::string& path, const SourcePlace& place) {
    Complain(place, fmt::format("only a scene or a template can refer to an entity (\"{}\")", path));
    return nullptr;
}

}  // namespace engine
