#pragma once

#include "core/combat/Element.h"
#include "engine/render/resources/Sprite.h"

namespace game::CaptureRunes {

/// The sign of an element; only the five of the first partners have one.
std::shared_ptr<engine::Sprite> For(core::Element element);

}  // namespace game::CaptureRunes
