#pragma once

#include "game/field/party/FieldMember.h"

namespace game {

/// The outgoing partner shrinks into the bond mark, and the incoming one pops out beside the tamer. Either may be
/// null. Stopped half way, it leaves every body whole, and the outgoing one hidden.
Routine SwapShow(Ref<FieldMember> outgoing, Ref<FieldMember> incoming, Ref<Entity> bondMark);

}  // namespace game
