#include "game/field/eggs/Incubator.h"

namespace game {

TIRVAST_COMPONENT(Incubator);

}  // namespace game
