#pragma once

#include "game/skin/Skin.h"

namespace game {

/// The button of a row of the quest log. With nothing to do, it only tells how things stand.
struct RowAction {
    std::string caption;
    Skin::Finish finish = Skin::Finish::Glass;
    engine::Widget::Action onClick = {};
    float fontSize = 30.f;

    void AddTo(const engine::Widget& row, std::string name, float top) const {
        const engine::Placement place{engine::Anchor::TopRight, {-30, -top}, {300, 62}};
        Skin::AddButton(row, std::move(name), place, caption, onClick, {finish, fontSize})->interactable = !!onClick;
    }
};

}  // namespace game
