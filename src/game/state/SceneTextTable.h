#pragma once

#include <map>
#include <string>

#include "base/Result.h"

namespace game {

/// The English for each Thai text that is authored in scenes and templates.
class SceneTextTable {
public:
    static constexpr std::string_view File = "text/L10n/scene_en.json";

    /// An entry that lacks either text is skipped, and of two for one Thai text the later counts.
    static base::Result<SceneTextTable> Parse(std::string_view json);

    const std::string* EnglishOf(std::string_view thai) const;
    bool Empty() const { return toEnglish.empty(); }

private:
    std::map<std::string, std::string, std::less<>> toEnglish;
};

}  // namespace game
