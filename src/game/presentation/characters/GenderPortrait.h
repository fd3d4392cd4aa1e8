#pragma once

#include "engine/render/resources/Sprite.h"
#include "game/Prelude.h"

namespace game {

/// A portrait of the tamer: the image's own picture is the girl's, and this swaps in the boy's.
class GenderPortrait final : public Component {
public:
    std::shared_ptr<engine::Sprite> maleSprite;

    void Describe(Fields& fields) override;
    void OnEnable() override { Apply(); }
    void OnStart() override { Apply(); }

private:
    void Apply();
};

}  // namespace game
