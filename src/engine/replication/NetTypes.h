#pragma once

#include "engine/math/Vectors.h"
#include "net/live/FixedText.h"
#include "net/live/RoomMessages.h"

template <>
struct net::WireCodec<engine::Vec3> {
    static void Write(WireWriter& writer, const engine::Vec3& v) { writer(v.x, v.y, v.z); }
    static void Read(WireReader& reader, engine::Vec3& v) { reader(v.x, v.y, v.z); }
};

namespace engine {

using net::ClientId;
using net::FixedText;

}  // namespace engine
