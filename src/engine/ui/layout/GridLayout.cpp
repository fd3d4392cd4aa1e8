/*
 * Works out the block of cells from the number of members, aligns that block in the padded room
 * and fills it from the top row down.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/fields/Fields.h"

namespace engine {

TIRVAST_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
    fields.Optional("columns", columns);
    fields.Optional("cellSize", cellSize);
    fields.Optional("spacing", spacing);
    fields.Optional("padding", padding);
    fields.Optional("align", align);
    fields.Expect(columns > 0, "a grid needs at least one column");
}

Vec2 GridLayout::SizeOfCells(int count) const {
    // Rounds the rows up: 7 members in 3 columns take (7 + 2) / 3 = 3.
    const Vec2 cells(columns, (count + columns - 1) / columns);
    // No spacing follows the last cell. Without members, positive spacing would leave a negative
    // height, hence the clamp.
    return glm::max(cells * (cellSize + spacing) - spacing, 0.f);
}

std::optional<float> GridLayout::Preferred(int axis) {
    return (SizeOfCells(std::ssize(Members())) + padding.Total())[axis];
}

void GridLayout::Arrange(int axis) {
    const std::vector<UiRect*> members = Members();
    const Rect room = padding.Inside(Area().Local());
    const Vec2 taken = SizeOfCells(std::ssize(members));
    // With y up, the first row's low edge is one cell below the block's top.
    const Vec2 firstCell = room.min + (room.Size() - taken) * ShareOf(align) + Vec2(0.f, taken.y - cellSize.y);
    for (int i = 0; i < std::ssize(members); ++i) {
        const Vec2 corner = firstCell + Vec2(i % columns, -(i / columns)) * (cellSize + spacing);
        members[i]->SetLength(axis, cellSize[axis]);
        members[i]->SetLowEdge(axis, corner[axis]);
    }
}

}  // namespace engine
