/*
 * Serves rows and columns with the same code: children follow one another along the line axis, and
 * on the other axis each is placed by itself. Sizing picks the mode for an axis and Wanted turns
 * it into a child's length, which both measuring and arranging use. Flexible shares count only
 * along the line.
 */
#include "engine/ui/layout/StackLayout.h"

#include "engine/fields/Fields.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {
namespace {

float Flexibility(const UiRect& child) {
    const auto* element = EnabledPart<LayoutElement>(child.Owner());
    return element ? element->flexible : 0.f;
}

}  // namespace

TIRVAST_COMPONENT(RowLayout);
TIRVAST_COMPONENT(ColumnLayout);

void StackLayout::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("spacing", spacing);
    fields.Optional("align", align);
    fields.Optional("widths", widths);
    fields.Optional("heights", heights);
}

ChildSize StackLayout::Sizing(int axis) const {
    return (axis == 0 ? widths : heights).value_or(axis == lineAxis ? ChildSize::Preferred : ChildSize::Fill);
}

float StackLayout::Wanted(const UiRect& child, int axis) const {
    const float own = child.Size()[axis];
    // Fill also asks for the preferred length here; the filling itself is done while arranging.
    return Sizing(axis) == ChildSize::Own ? own : PreferredLength(child, axis).value_or(own);
}

std::optional<float> StackLayout::Preferred(int axis) {
    const std::vector<UiRect*> members = Members();
    // Without the check for empty, the unsigned size would wrap below zero.
    float length = axis == lineAxis && !members.empty() ? spacing * (members.size() - 1) : 0.f;
    for (const UiRect* child : members) {
        length = axis == lineAxis ? length + Wanted(*child, axis) : std::max(length, Wanted(*child, axis));
    }
    return length + padding.Total()[axis];
}

void StackLayout::Arrange(int axis) {
    const Rect room = padding.Inside(Area().Local());
    axis == lineAxis ? ArrangeAlong(room) : ArrangeAcross(room);
}

void StackLayout::ArrangeAlong(const Rect& room) {
    struct Seat {
        UiRect* child;
        float length, share;
    };
    const int axis = lineAxis;
    std::vector<Seat> seats;
    // Starts one spacing too long because the loop takes one off for each child. Two children of
    // 30 with spacing 10 in a room of 100 leave 110 - 40 - 40 = 30.
    float spare = room.Size()[axis] + spacing, shares = 0.f;
    for (UiRect* child : Members()) {
        float share = Flexibility(*child);
        if (share == 0.f && Sizing(axis) == ChildSize::Fill) share = 1.f;
        // A child with a share gives up its wanted length: with 300 spare, shares of 1 and 2
        // become 100 and 200.
        seats.push_back({child, share > 0.f ? 0.f : Wanted(*child, axis), share});
        spare -= seats.back().length + spacing;
        shares += share;
    }
    const float perShare = shares > 0.f ? std::max(spare, 0.f) / shares : 0.f;

    // A column is seated like a row, from its low end, which is its last child.
    if (axis == 1) std::ranges::reverse(seats);
    // Shares use up any positive spare, so alignment matters only without shares or when the
    // children overflow.
    float edge = room.min[axis] + (spare - perShare * shares) * ShareOf(align)[axis];
    for (const auto& [child, length, share] : seats) {
        child->SetLength(axis, length + share * perShare);
        child->SetLowEdge(axis, edge);
        edge += length + share * perShare + spacing;
    }
}

void StackLayout::ArrangeAcross(const Rect& room) {
    const int axis = 1 - lineAxis;
    const float full = room.Size()[axis];
    for (UiRect* child : Members()) {
        float length = Sizing(axis) == ChildSize::Fill ? full : Wanted(*child, axis);
        // Only a preferred length is cut to the room; an own length may stick out.
        if (Sizing(axis) == ChildSize::Preferred) length = std::min(length, full);
        child->SetLength(axis, length);
        child->SetLowEdge(axis, room.min[axis] + (full - length) * ShareOf(align)[axis]);
    }
}

}  // namespace engine
