/*
 * Reads the catalogue, refuses it whole if one bundle is impossible, and picks the bundles that
 * list a given key.
 */
#include "engine/assets/remote/Catalog.h"

#include "base/JsonRecord.h"

namespace engine {
namespace {

constexpr std::size_t HashDigits = 64;
// 1 GiB, or 1,073,741,824 bytes; a bundle of exactly that size still passes.
constexpr std::int64_t LargestBundle = 1 << 30;

bool IsSound(const Bundle& bundle) {
    // The hash becomes a file name and part of a URL, and hex digits alone leave no room for
    // slashes or dots.
    const bool isHash =
        bundle.sha256.size() == HashDigits && bundle.sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
    return isHash && bundle.size > 0 && bundle.size <= LargestBundle;
}

}  // namespace

base::Result<Catalog> Catalog::Parse(std::string_view json) {
    auto catalog = base::FromJsonText<Catalog>(json);
    if (!catalog) return base::Fail("The catalogue is damaged: {}", catalog.error().message);
    if (!std::ranges::all_of(catalog->bundles, IsSound)) return base::Fail("The catalogue lists an impossible bundle");
    return catalog;
}

std::string Catalog::ToJson() const {
    return base::ToJsonText(*this);
}

base::Result<std::vector<Bundle>> Catalog::BundlesOf(std::string_view key) const {
    std::vector<Bundle> needed;
    std::ranges::copy_if(bundles, std::back_inserter(needed),
                         [key](const Bundle& bundle) { return std::ranges::count(bundle.keys, key) > 0; });
    // No match is an error, so an unknown key is not mistaken for one with nothing to download.
    if (needed.empty()) return base::Fail("The catalogue has no \"{}\"", key);
    return needed;
}

}  // namespace engine
