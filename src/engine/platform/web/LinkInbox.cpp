// The links that reach the browser game: the page gathers them from the site's other pages, and the game takes them
// once a frame.
#include "engine/platform/LinkInbox.h"

#include "base/web/PageImport.h"
#include "base/web/PageText.h"

namespace engine {
/// What the page gives the module.
namespace imports {

PAGE_IMPORT("links", "next") int NextLink(char* text, int room);

}  // namespace imports

LinkInbox::LinkInbox(const std::filesystem::path&) {}

LinkInbox::~LinkInbox() = default;

std::vector<std::string> LinkInbox::TakeLinks() {
    std::vector<std::string> links;
    while (std::optional<std::string> link = base::ReadPageText(imports::NextLink)) links.push_back(std::move(*link));
    return links;
}

}  // namespace engine
