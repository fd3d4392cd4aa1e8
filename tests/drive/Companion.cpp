#include "drive/Companion.h"

#include "base/AtExit.h"
#include "base/Files.h"
#include "core/save/SaveData.h"
#include "support/server/Must.h"

namespace test {

Companion::Companion(Session& leading, const core::SaveData& save, const std::string& scene,
                     std::vector<std::string> options)
    : leader(leading), process("tirvast-drive", Arguments(save, std::move(options))) {
    leader.inCompany = true;
    following = leader.BeforeFrame.Subscribe([this] {
        if (!busy) Converse("step", [] {});
    });
    Do(fmt::format("enter {} {}", scene, save.playerName));
}

base::Json Companion::Do(const std::string& command) {
    return Converse(command, [this] { leader.Running() ? leader.Step() : leader.Skip(Session::FrameSeconds); });
}

bool Companion::Sees(std::string_view text) {
    const std::vector<std::string> texts = Do("texts")["texts"];
    return std::ranges::any_of(texts, [&](const std::string& shown) { return shown.contains(text); });
}

std::vector<std::string> Companion::Arguments(const core::SaveData& save, std::vector<std::string> options) const {
    Must(base::WriteFileAtomically(data / "tirvast_save.json", save.ToJson()));
    options.insert(options.end(),
                   {"--lockstep", "--server", leader.Server().Url(), "--data", data.Path(), "--scene", "Empty",
                    "--content", base::ContentFolder() / "baked", "--content", base::ContentFolder() / "tests"});
    return options;
}

base::Json Companion::Converse(const std::string& command, const std::function<void()>& beforeFrame) {
    busy = true;
    const base::AtExit idle([this] { busy = false; });
    process.WriteLine(command);
    std::string logged;
    for (std::string line; !(line = process.ReadLine()).empty();) {
        if (line == FrameLine) {
            beforeFrame();
            process.WriteLine(std::to_string(leader.Now().count()));
        } else if (line.starts_with(R"({"ok")")) {
            base::Json answer = base::Json::parse(line);
            if (answer["ok"] == true) return answer;
            throw std::runtime_error(fmt::format("The companion's \"{}\": {}", command, answer["error"].dump()));
        } else {
            logged += line;
        }
    }
    throw std::runtime_error("The companion has ended:\n" + logged);
}

}  // namespace test
