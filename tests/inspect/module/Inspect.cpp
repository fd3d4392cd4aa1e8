// The driver's questions, asked by a browser journey through the module's exports: the page writes a question into
// the room that `tirvast_inspect_room` gives, and `tirvast_inspect` answers it with a line of JSON that holds "ok".

#include "base/Json.h"
#include "base/web/PageImport.h"
#include "engine/assets/Scenes.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/World.h"
#include "inspect/Inspection.h"
#include "inspect/Sight.h"
#include "inspect/Troubles.h"

namespace {

using base::Json;

/// From the module's start, so that nothing logged before the first question is missed.
test::Troubles troubles;
std::string question;
std::string answer;

/// A question's first word, and the words after it.
std::pair<std::string_view, std::string_view> Split(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

/// Where a tap reaches the target, in the canvas's pixels from its top left, with the canvas's size in them.
base::Result<Json> Where(std::string_view target) {
    return base::IfOk(test::Sight::PointOf(target), [](engine::Vec2 point) -> base::Result<Json> {
        const double height = engine::Screen::Height();
        return Json{{"x", point.x}, {"y", height - point.y}, {"width", engine::Screen::Width()}, {"height", height}};
    });
}

base::Result<Json> Fields(std::string_view words) {
    const std::size_t space = words.rfind(' ');
    if (space == std::string_view::npos) return base::Fail("Usage: get NAME COMPONENT");
    return test::Inspection::Fields(words.substr(0, space), words.substr(space + 1));
}

using Question = base::Result<Json> (*)(std::string_view words);

const std::map<std::string_view, std::pair<std::string_view, Question>> questions{
    {"texts", {"texts", [](std::string_view) -> base::Result<Json> { return test::Sight::Texts(); }}},
    {"tree", {"tree", [](std::string_view name) { return test::Inspection::Tree(name); }}},
    {"get", {"fields", Fields}},
    {"where", {"point", Where}},
    {"log", {"log", [](std::string_view) -> base::Result<Json> { return troubles.Lines(); }}},
    {"frame", {"frame", [](std::string_view) -> base::Result<Json> { return engine::Time::FrameCount(); }}},
    {"scene",
     {"scene", [](std::string_view) -> base::Result<Json> { return engine::Service<engine::Scenes>().ActiveName(); }}},
};

std::string Answer(std::string_view line) try {
    const auto [word, rest] = Split(line);
    const auto known = questions.find(word);
    if (known == questions.end())
        return base::JsonText(
            {{"ok", false}, {"error", "The questions are: texts, tree, get, where, log, frame, scene"}});
    const auto& [key, ask] = known->second;
    const base::Result<Json> told = ask(rest);
    if (!told) return base::JsonText({{"ok", false}, {"error", told.error().message}});
    return base::JsonText({{"ok", true}, {key, *told}});
} catch (const std::exception& error) {
    return base::JsonText({{"ok", false}, {"error", error.what()}});
}

}  // namespace

PAGE_EXPORT("tirvast_inspect_room") char* InspectRoom(std::size_t bytes) {
    question.resize(bytes);
    return question.data();
}

PAGE_EXPORT("tirvast_inspect") const char* Inspect() {
    answer = Answer(question);
    return answer.c_str();
}
