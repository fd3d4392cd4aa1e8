/*
 * Turns a line of text into one action on the Driver and answers in JSON. Obey finds the command
 * by its first word, checks that the game runs if the command needs it, lets the command's reader
 * take the remaining words, and only then runs the resulting Deed. Readers return their Deed
 * without touching the driver, and failures thrown as runtime_error come back as an answer with
 * "ok" false. To add a command, add an entry to the table and, if it takes more than a few words,
 * a reader.
 */
#include "drive/Commands.h"

#include "base/Names.h"
#include "drive/Monkey.h"
#include "drive/Words.h"
#include "inspect/Inspection.h"
#include "inspect/Sight.h"
#include "support/server/Must.h"

namespace test {
namespace {

using base::Json;
using engine::Vec2;

/// A command's words are all read before anything is done, so that a mistyped line does nothing.
using Deed = std::function<void(Driver&, Json& answer)>;

// The usage text doubles as the name, which is its first word, and as the help shown after a
// misread line. needsGame is switched off for commands that must work after the game has quit,
// such as restart.
struct Command {
    std::string_view usage;
    Deed (*read)(Words&);
    bool needsGame = true;

    std::string_view Name() const { return Words(usage).TakeFirst(); }
};

template <class Method, class... Arguments>
Deed Call(Method method, Arguments... arguments) {
    // The arguments are kept by value until the Deed runs. Some are views into the command line,
    // which is fine only because Obey runs the Deed while the line still exists; a Deed must not
    // be stored for later.
    return [method, ... arguments = std::move(arguments)](Driver& driver, Json&) {
        std::invoke(method, driver, arguments...);
    };
}

Deed Tell(const char* key, std::function<Json(Driver&)> ask) {
    return [key, ask = std::move(ask)](Driver& driver, Json& answer) { answer[key] = ask(driver); };
}

engine::Key TakeKey(Words& words) {
    const std::string name(words.TakeRest());
    const std::optional<engine::Key> key = engine::KeyNamed(name);
    // Not a Misread, so the answer names the unknown key instead of showing the usage.
    return key ? *key : throw std::runtime_error(fmt::format("There is no key \"{}\"", name));
}

Deed PressTarget(Words& words, double seconds) {
    // Generic because a target is either a point or a name or text on the screen. A tap is a hold
    // of 0 seconds.
    const auto hold = [seconds](Driver& driver, auto target) { driver.Hold(target, seconds); };
    return words.IsPoint() ? Call(hold, words.TakePoint()) : Call(hold, words.TakeRest());
}

Deed Until(Words& words) {
    return Call([](Driver& driver, std::string_view text) { driver.Until(text); }, words.TakeRest());
}

Deed Drag(Words& words) {
    // Taking words consumes them, so the order matters. Separate declarations fix it, whereas
    // several takes among the arguments of one call could run in any order.
    const Vec2 from = words.TakePoint(), to = words.TakePoint();
    const double seconds = words.TakeSeconds();
    // Whatever follows the seconds must be exactly "right"; any other word is a misread.
    const bool right = !words.Empty();
    if (right && words.TakeFirst() != "right") throw Words::Misread();
    return Call(&Driver::Drag, from, to, seconds, right ? engine::MouseButton::Right : engine::MouseButton::Left);
}

Deed Pinch(Words& words) {
    const Vec2 centre = words.TakePoint();
    const double from = words.TakeNumber(), to = words.TakeNumber();
    return Call(&Driver::Pinch, centre, from, to, words.TakeSeconds());
}

Deed Scroll(Words& words) {
    const Vec2 point = words.TakePoint();
    return Call(&Driver::Scroll, point, words.TakeNumber());
}

Deed PressKey(Words& words) {
    // The optional seconds are taken off the end first, because the key's name then claims all
    // that is left.
    const double seconds = words.TakeLastSeconds().value_or(0);
    return Call(&Driver::Press, TakeKey(words), seconds);
}

Deed PushStick(Words& words) {
    // Braces evaluate from left to right, so X is read before Y; parentheses would not promise
    // that.
    const Vec2 direction{words.TakeNumber(), words.TakeNumber()};
    return Call(&Driver::PushStick, direction, words.TakeSeconds());
}

Deed Walk(Words& words) {
    const Vec2 place{words.TakeNumber(), words.TakeNumber()};
    return Call(&Driver::Walk, place.x, place.y);
}

Deed SignIn(Words& words) {
    return words.Empty() ? Call([](Driver& driver) { driver.SignIn(); }) : Call(&Driver::SignIn, words.TakeRest());
}

Deed Enter(Words& words) {
    const std::string scene(words.TakeFirst());
    return Call(&Driver::SignInStraightTo, scene, std::string(words.TakeRest()));
}

Deed Tree(Words& words) {
    return Tell("tree",
                [name = words.Empty() ? "" : words.TakeRest()](Driver&) { return Must(Inspection::Tree(name)); });
}

Deed Get(Words& words) {
    // The component is the last word, so the name in front of it may contain spaces: "get Main
    // Camera Transform" asks for Transform on "Main Camera".
    const std::string_view component = words.TakeLast(), name = words.TakeRest();
    return Tell("fields", [=](Driver&) { return Must(Inspection::Fields(name, component)); });
}

/// One monkey for the process's one driver, so that its dice roll on from one command to the next.
Monkey& MonkeyOf(Driver& driver) {
    static Monkey monkey(driver, static_cast<unsigned>(driver.options.seed));
    return monkey;
}

Deed PlayMonkey(Words& words) {
    const double seconds = words.TakeSeconds();
    // Without a moment the monkey plays freely and the answer tells where it ended up. With one,
    // it seeks that moment for at most the given reading of seconds and reports what Seek returns.
    if (words.Empty()) {
        return Tell("moment", [=](Driver& driver) {
            MonkeyOf(driver).Play(seconds);
            return base::EnumName(MonkeyOf(driver).Now());
        });
    }
    const auto wanted = base::EnumNamed<Monkey::Moment>(words.TakeFirst());
    if (!wanted) throw Words::Misread();
    return Tell("moment", [=](Driver& driver) { return base::EnumName(MonkeyOf(driver).Seek(*wanted, seconds)); });
}

Deed Stall(Words& words) {
    const std::string_view state = words.TakeFirst();
    if (state != "on" && state != "off") throw Words::Misread();
    return Call(&Driver::StallServer, state == "on");
}

// Lambdas here must not capture anything, since read is a plain function pointer. In "hold", the
// seconds are taken from the end before PressTarget reads the target, so "hold Start Game 2"
// presses "Start Game" for 2 seconds.
constexpr Command Commands[] = {
    {"wait SECONDS", [](Words& words) { return Call(&Driver::Wait, words.TakeSeconds()); }},
    {"step", [](Words&) { return Call(&Driver::Step); }, false},
    {"until TEXT", Until},
    {"skip SECONDS", [](Words& words) { return Call(&Driver::Skip, words.TakeSeconds()); }},
    {"tap NAME_OR_TEXT|X Y", [](Words& words) { return PressTarget(words, 0); }},
    {"hold NAME_OR_TEXT|X Y SECONDS",
     [](Words& words) { return PressTarget(words, Words(words.TakeLast()).TakeSeconds()); }},
    {"drag X Y X Y SECONDS [right]", Drag},
    {"pinch X Y GAP GAP SECONDS", Pinch},
    {"scroll X Y NOTCHES", Scroll},
    {"key NAME [SECONDS]", PressKey},
    {"keydown NAME", [](Words& words) { return Call(&Driver::KeyDown, TakeKey(words)); }},
    {"keyup NAME", [](Words& words) { return Call(&Driver::KeyUp, TakeKey(words)); }},
    {"type TEXT", [](Words& words) { return Call(&Driver::Type, words.TakeRest()); }},
    {"stick X Y SECONDS", PushStick},
    {"walk X Z", Walk},
    {"signin [NAME]", SignIn},
    {"enter SCENE NAME", Enter},
    {"link URL", [](Words& words) { return Call(&Driver::FollowLink, std::string(words.TakeRest())); }},
    {"texts", [](Words&) { return Tell("texts", [](Driver&) { return Sight::Texts(); }); }},
    {"tree [NAME]", Tree},
    {"get NAME COMPONENT", Get},
    {"shot FILE", [](Words& words) { return Call(&Driver::Shot, words.TakeRest()); }},
    {"log", [](Words&) { return Tell("log", &Driver::Troubles); }, false},
    {"opened", [](Words&) { return Tell("urls", &Driver::OpenedUrls); }, false},
    {"restart", [](Words&) { return Call(&Driver::Restart); }, false},
    {"monkey SECONDS [Play|Travel|Batch|Capture]", PlayMonkey},
    {"stall on|off", Stall, false},
};

const Command& TakeCommand(Words& words) {
    // An empty line matches no name and so gets the list of commands, like a misspelt one.
    const auto command = std::ranges::find(Commands, words.Empty() ? "" : words.TakeFirst(), &Command::Name);
    if (command != std::end(Commands)) return *command;
    std::string known;
    for (const Command& each : Commands) known += fmt::format(" {}", each.Name());
    throw std::runtime_error("The commands are:" + known);
}

Deed Read(const Command& command, Words& words) try {
    const Deed deed = command.read(words);
    // Words left over are an error too: "step 3" answers with the usage of step and does nothing.
    return words.Empty() ? deed : throw Words::Misread();
} catch (const Words::Misread&) {
    throw std::runtime_error(fmt::format("Usage: {}", command.usage));
}

}  // namespace

std::string Obey(Driver& driver, std::string_view line) try {
    Words words(line);
    const Command& command = TakeCommand(words);
    // Checked before the other words are read, so after the game has quit even a mistyped command
    // reports that first.
    if (command.needsGame && !driver.Running()) throw std::runtime_error("The game has quit");
    Json answer{{"ok", true}};
    // The Deed may add its own key to the answer. If it throws, that answer is discarded and a new
    // one carries only the error.
    Read(command, words)(driver, answer);
    return base::JsonText(answer);
} catch (const std::runtime_error& error) {
    return base::JsonText({{"ok", false}, {"error", error.what()}});
}

}  // namespace test
