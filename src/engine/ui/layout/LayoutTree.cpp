/*
 * Sorts nested layouts into trees in one walk from the top, then lays each tree out in two passes
 * over its nodes. Only a group carries its tree on to its children; below a lone fitter, the next
 * layout begins a new one. A sum of revisions tells whether a tree needs the passes at all.
 */
#include "engine/ui/layout/LayoutTree.h"

namespace engine {

std::vector<LayoutTree> LayoutTree::Gather(Entity& top) {
    std::vector<LayoutTree> trees;
    Gather(top, std::nullopt, trees);
    return trees;
}

void LayoutTree::Gather(Entity& entity, std::optional<std::size_t> placedBy, std::vector<LayoutTree>& trees) {
    Node node{.rect = entity.Get<UiRect>(), .fitter = nullptr, .group = nullptr};
    std::vector<LayoutPart*> own;
    for (const auto& component : entity.Components()) {
        auto* part = component->Enabled() ? dynamic_cast<LayoutPart*>(component.get()) : nullptr;
        if (!part) continue;
        own.push_back(part);
        if (auto* fitter = dynamic_cast<Fitter*>(part)) node.fitter = fitter;
        if (auto* group = dynamic_cast<LayoutGroup*>(part)) node.group = group;
    }
    if (!placedBy && (node.fitter || node.group)) {
        // An index, because deeper calls may grow the vector and move its trees.
        placedBy = trees.size();
        trees.emplace_back();
    }
    if (placedBy) {
        node.rect = &UiRect::Of(entity);
        trees[*placedBy].nodes.push_back(node);
        std::ranges::copy(own, std::back_inserter(trees[*placedBy].parts));
    }
    if (node.rect) node.rect->Local();
    for (Entity* child : entity.Children()) {
        if (child->ActiveSelf()) Gather(*child, node.group ? placedBy : std::nullopt, trees);
    }
}

Revision LayoutTree::Look() {
    Revision sum = 0;
    for (const Node& node : nodes) sum += node.rect->SizeRevision();
    for (LayoutPart* part : parts) sum += part->LayoutRevision();
    return sum;
}

void LayoutTree::Update() {
    if (laidOut == Look()) return;
    for (const int axis : {0, 1}) {
        for (const Node& node : nodes) {
            if (node.fitter) node.fitter->Fit(axis);
            if (node.group) node.group->Arrange(axis);
        }
    }
    // Taken afresh, since the passes change sizes themselves; the sum from before them would cause
    // another layout next time.
    laidOut = Look();
}

}  // namespace engine
