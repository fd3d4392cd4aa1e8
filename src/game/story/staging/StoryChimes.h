#pragma once

namespace game {

enum class Chime { Soft, Rise, Burst };

/// Rings one of the opening story's three bells.
void PlayChime(Chime chime, float volume);

}  // namespace game
