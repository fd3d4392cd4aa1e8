/*
 * Maps a controller and its parts to named fields, and each condition to a short text. The
 * controller's own Describe reads every parameter and state before it checks the names used by
 * transitions, blends and picks, since a transition may name a state further down the list.
 * Playback relies on those names: it looks up parameter values with at(), which throws for a
 * missing key.
 */
#include "engine/animation/AnimatorController.h"

#include "base/Decimal.h"
#include "base/Lists.h"

namespace engine {

using Condition = AnimatorController::Condition;

// Gives the long form whatever was read: "not Flying" becomes "Flying < 0.5", which Read turns
// back into the same condition.
Value FieldCodec<Condition>::Write(const Condition& condition, bool) {
    return {fmt::format("{} {} {}", condition.parameter, condition.above ? '>' : '<', condition.threshold)};
}

void FieldCodec<Condition>::Read(const Value& value, Condition& condition, FieldReader& reader) {
    std::string text;
    reader.Read(value, text);
    const std::size_t space = text.find(' ');
    condition.parameter = text.substr(0, space);
    // A lone name leaves threshold and direction alone. In a fresh condition that means above 0.5,
    // which a set bool or trigger passes with its 1.
    if (space == text.npos) return;

    const std::string_view rest = std::string_view(text).substr(space + 1);
    condition.above = rest.starts_with("> ");
    // For "not Flying" the rest is "Flying", so `above` is already false and the untouched 0.5
    // makes the test Flying < 0.5.
    if (condition.parameter == "not") {
        condition.parameter = rest;
    } else if ((!condition.above && !rest.starts_with("< ")) ||
               base::ReadDecimal(rest.begin() + 2, rest.end(), condition.threshold).ptr != rest.end()) {
        reader.Complain(value.place, R"(expected a condition such as "Hit", "not Flying" or "Speed > 0.1")");
    }
}

void AnimatorController::Transition::Describe(Fields& fields) {
    fields.Required("to", to);
    fields.Optional("when", when);
    fields.Optional("exitTime", exitTime);
    fields.Optional("fadeSeconds", fadeSeconds);
    // With neither, a transition would hold at once: an empty list of conditions counts as met,
    // and a missing exit time as 0.
    fields.Expect(exitTime || !when.empty(), R"(a transition needs "when" or "exitTime")");
}

void RandomPick::Describe(Fields& fields) {
    fields.Required("parameter", parameter);
    fields.Required("count", count);
}

void AnimatorController::State::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("clips", clips);
    if (clips.empty()) clips[name] = 0.f;
    fields.Optional("blend", blend);
    fields.Expect(clips.size() == 1 || !blend.empty(), R"(several clips need a "blend")");
    fields.Optional("loop", loop);
    fields.Optional("fastestPace", fastestPace);
    fields.Optional("pickOnEnter", pickOnEnter);
    fields.Optional("transitions", transitions);
}

void AnimatorController::Describe(Fields& fields) {
    fields.Optional("sharedClips", sharedClips);
    fields.Optional("parameters", parameters);
    fields.Required("states", states);
    fields.Optional("fromAnyState", fromAnyState);

    const auto expectParameter = [&](const std::string& name) {
        fields.Expect(parameters.contains(name), fmt::format("there is no parameter \"{}\"", name));
    };
    const auto expectSound = [&](const std::vector<Transition>& transitions) {
        for (const Transition& transition : transitions) {
            fields.Expect(base::Contains(states, transition.to, &State::name),
                          fmt::format("there is no state \"{}\"", transition.to));
            for (const Condition& condition : transition.when) expectParameter(condition.parameter);
        }
    };
    expectSound(fromAnyState);
    for (const State& state : states) {
        expectSound(state.transitions);
        if (!state.blend.empty()) expectParameter(state.blend);
        if (state.pickOnEnter) expectParameter(state.pickOnEnter->parameter);
    }
}

}  // namespace engine
