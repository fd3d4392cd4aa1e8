#pragma once

#include <functional>
#include <string_view>

#include <ogg/ogg.h>

#include "base/Result.h"

namespace engine {

/// Walks the pages of an Ogg file. The decoders skip what is damaged without a word; this fails on a page that was
/// altered and on a stream that was cut short.
base::Result<> ForEachOggPage(std::string_view bytes, const std::function<void(ogg_page&)>& visit);

}  // namespace engine
