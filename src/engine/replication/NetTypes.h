#pragma once

#include "engine/math/Vectors.h"
#include "net/live/FixedText.h"
#include "net/live/RoomMessages.h"

/// It must lie within reach of the world, so that no sum or square of received places overflows.
template <>
struct net::WireCodec<engine::Vec3> {
    static constexpr float FarthestCoordinate = 1e5f;

    static void Write(WireWriter& writer, const engine::Vec3& v) { writer(v.x, v.y, v.z); }
    static void Read(WireReader& reader, engine::Vec3& v) {
        reader(v.x, v.y, v.z);
        reader.Expect(glm::all(glm::lessThan(glm::abs(v), engine::Vec3(FarthestCoordinate))));
    }
};

namespace engine {

using net::ClientId;
using net::FixedText;

}  // namespace engine
