/*
 * Hands the whole file to libogg at once and visits its pages in order, counting the streams that
 * begin and end. When a later page fails, the visitor has already seen the earlier ones.
 */
#include "engine/audio/OggPages.h"

namespace engine {

base::Result<> ForEachOggPage(std::string_view bytes, const std::function<void(ogg_page&)>& visit) {
    if (!bytes.starts_with("OggS")) return base::Fail("not an Ogg file");

    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> clearSync(&sync, ogg_sync_clear);
    char* buffer = ogg_sync_buffer(&sync, std::ssize(bytes));
    if (!buffer) return base::Fail("the file is too large");
    std::ranges::copy(bytes, buffer);
    ogg_sync_wrote(&sync, std::ssize(bytes));

    int openStreams = 0;
    ogg_page page;
    while (const int found = ogg_sync_pageout(&sync, &page)) {
        if (found < 0) return base::Fail("the file is damaged");
        if (ogg_page_bos(&page)) ++openStreams;
        if (ogg_page_eos(&page)) --openStreams;
        visit(page);
    }
    // Leftover bytes that make up no whole page also count as a cut, even when all streams have
    // ended.
    if (openStreams != 0 || sync.returned != sync.fill) return base::Fail("the file is cut short");
    return {};
}

}  // namespace engine
