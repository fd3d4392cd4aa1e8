#pragma once

#include "engine/ui/kit/Widget.h"
#include "game/field/eggs/HatcheryController.h"

namespace game {

/// Lists the captured eggs, each with its time, its fee and a button that hatches it.
class IncubatorWindow final : public Component {
public:
    static constexpr Color Mint{.7f, 1.f, .85f};

    void OnCreate() override;
    void OnFrame() override { Refresh(); }

    bool IsOpen() const { return Owner().ActiveSelf(); }
    void Open();
    void Close() { Owner().SetActive(false); }

private:
    using Label = engine::WidgetOf<engine::Text>;

    /// Rows are kept and rewritten, so that a button never vanishes under a finger.
    struct Row {
        engine::Widget box;
        Label name, status;
        engine::WidgetOf<engine::Button> hatch;
        std::string memberId;
    };

    void Refresh();
    void AddRow();
    void Show(Row& row, const Egg& egg) const;
    void Hatch(const std::string& memberId);

    Label title, coins, empty, info;
    engine::Widget list, close;
    std::vector<Row> rows;
    bool awaitingServer = false;
};

}  // namespace game
